#include "ControlTable.h"
#include "Credits.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// Writes the page's window from the window's own control table, when the site is made: the
// controls as the page's elements (window.html) and where each lies and which lies on top
// (window.css). Each box follows its heading, and the elements come in the order Tab takes
// them, so that the page's Tab and a screen reader's reading go as the window's focus does.
// Usage: make-page OUT_DIR

namespace {

std::string escaped(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

const ControlEntry *headingOf(const ControlEntry &box)
{
    for (const ControlEntry &entry : controlTable) {
        if (entry.buddy && std::string_view(entry.buddy) == box.name)
            return &entry;
    }
    return nullptr;
}

std::string element(const ControlEntry &entry, bool focusAtStart)
{
    const std::string tip = entry.toolTip ? attribute("title", entry.toolTip) : "";
    switch (entry.kind) {
    case ControlKind::Label:
        return "<label" + attribute("id", entry.name)
               + (entry.buddy ? attribute("for", entry.buddy) : std::string()) + ">"
               + escaped(entry.text) + "</label>";
    case ControlKind::TextBox:
        // A decimal keypad on phones, and nothing that would change a typed number.
        return "<input" + attribute("id", entry.name) + attribute("type", "text")
               + attribute("value", entry.text) + tip + attribute("inputmode", "decimal")
               + attribute("autocomplete", "off") + attribute("autocorrect", "off")
               + attribute("autocapitalize", "off") + attribute("spellcheck", "false")
               + (focusAtStart ? " autofocus" : "") + ">";
    case ControlKind::Button: {
        std::string about;
        if (std::string_view(entry.name) == "About")
            about = attribute("data-version", Credits::version)
                    + attribute("data-author", Credits::authorEmail)
                    + attribute("data-website", Credits::website);
        return "<button" + attribute("id", entry.name) + attribute("type", "button") + tip + about
               + ">" + escaped(entry.text) + "</button>";
    }
    }
    return {};
}

std::string windowHtml()
{
    std::vector<const ControlEntry *> byTab;
    for (const ControlEntry &entry : controlTable)
        byTab.push_back(&entry);
    std::ranges::sort(byTab, {}, &ControlEntry::tabIndex);

    std::string html = "<div id=\"window\">\n";
    // The first control Tab reaches has the focus when the window opens.
    bool focusGiven = false;
    for (const ControlEntry *entry : byTab) {
        if (entry->kind == ControlKind::Label && entry->buddy)
            continue; // written just before its box
        if (const ControlEntry *heading = headingOf(*entry))
            html += element(*heading, false) + "\n";
        const bool takesFocus = !focusGiven && entry->kind != ControlKind::Label;
        html += element(*entry, takesFocus) + "\n";
        focusGiven = focusGiven || takesFocus;
    }
    return html + "</div>\n";
}

std::string windowCss()
{
    // The About button reaches two pixels below the client area, where the desktop's frame
    // cuts it off; the page has no frame there and shows it whole.
    const QRect client = toPixels(QRect(QPoint(), clientTwips));
    int width = client.width(), height = client.height();
    for (const ControlEntry &entry : controlTable) {
        const QRect pixels = toPixels(entry.twips);
        width = std::max(width, pixels.x() + pixels.width());
        height = std::max(height, pixels.y() + pixels.height());
    }
    std::string css =
        "/* Made from the window's control table: each control's place and size in the"
        " window's pixels, and\n   its place in the stack. */\n";
    css += ":root { --window-w: " + std::to_string(width)
           + "; --window-h: " + std::to_string(height) + "; }\n";
    css += "#window { --w: var(--window-w); --h: var(--window-h); }\n";
    // The table lists the controls bottom first.
    int layer = 1;
    for (const ControlEntry &entry : controlTable) {
        const QRect pixels = toPixels(entry.twips);
        css += "#" + std::string(entry.name) + " { --x: " + std::to_string(pixels.x())
               + "; --y: " + std::to_string(pixels.y()) + "; --w: " + std::to_string(pixels.width())
               + "; --h: " + std::to_string(pixels.height())
               + "; z-index: " + std::to_string(layer++) + "; }\n";
    }
    return css;
}

bool write(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    return bool(file.flush());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make-page OUT_DIR\n";
        return 2;
    }
    const std::string out = argv[1];
    if (!write(out + "/window.html", windowHtml()) || !write(out + "/window.css", windowCss())) {
        std::cerr << "make-page: cannot write into " << out << "\n";
        return 1;
    }
    return 0;
}
