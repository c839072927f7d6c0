#pragma once

#include <QRect>

#include <array>

// Where every control of the window sits, what it starts with, and how Tab reaches it.
// Sizes are in twips (1/1440 inch), as the window was drawn; 15 twips make one pixel at 96 dpi.

enum class ControlKind { Label, TextBox, Button };

struct ControlEntry {
    const char *name;
    ControlKind kind;
    QRect twips;
    const char *text;            // words in English: the window shows them in the user's language
    const char *toolTip;         // nullptr: no tooltip
    int tabIndex;                // labels hold one too, but never take the focus
    const char *buddy = nullptr; // the text box a heading names for screen readers
};

inline constexpr int twipsPerPixel = 15;
inline constexpr QSize clientTwips(2175, 1785);
inline constexpr QPoint clientOriginTwips(555, 5580);

// Where a rectangle lies in the window laid out right to left, as it is for Arabic and Hebrew.
constexpr QRect mirrored(QRect twips)
{
    return {clientTwips.width() - twips.x() - twips.width(), twips.y(), twips.width(),
            twips.height()};
}

constexpr QRect toPixels(QRect twips)
{
    return {twips.x() / twipsPerPixel, twips.y() / twipsPerPixel, twips.width() / twipsPerPixel,
            twips.height() / twipsPerPixel};
}

// In stacking order, bottom first: the labels under everything else, and where text boxes and
// buttons overlap, the later one on top (see the stacking rule below).
// clang-format off
inline constexpr std::array<ControlEntry, 12> controlTable{{
    // name            kind                   left  top   width height
    //     caption
    //     tooltip, tab index, heading of
    {"Label1",        ControlKind::Label,    { 720,    0, 1455, 255},
        QT_TRANSLATE_NOOP("FormIngot", "Amount of Ingots"),
        nullptr, 5, "AnzIngots"},
    {"PreisIngot",    ControlKind::Label,    {   0,    0,  735, 255},
        QT_TRANSLATE_NOOP("FormIngot", "Price"),
        nullptr, 6, "GPIngot"},
    {"Kosten",        ControlKind::Label,    {   0,  480, 1215, 255},
        QT_TRANSLATE_NOOP("FormIngot", "Costs"),
        nullptr, 10, "KostenAusgabe"},
    {"Ggesamt",       ControlKind::Label,    {   0,  960, 1215, 255},
        QT_TRANSLATE_NOOP("FormIngot", "Total Costs"),
        nullptr, 9, "gkosten"},
    {"AnzIngots",     ControlKind::TextBox,  { 720,  240, 1455, 285},
        "",
        QT_TRANSLATE_NOOP("FormIngot", "Enter Amount of Ingots here."), 1},
    {"Berechnen",     ControlKind::Button,   {1200,  480,  975, 375},
        QT_TRANSLATE_NOOP("FormIngot", "Calculate"),
        QT_TRANSLATE_NOOP("FormIngot", "Calculate Price with Amount of Ingots"), 2},
    {"KostenAusgabe", ControlKind::TextBox,  {   0,  720, 1215, 285},
        "0 GP",
        QT_TRANSLATE_NOOP("FormIngot", "Displays the current Costs."), 8},
    {"GPIngot",       ControlKind::TextBox,  {   0,  240,  735, 285},
        "",
        QT_TRANSLATE_NOOP("FormIngot", "Enter Price here."), 0},
    {"add",           ControlKind::Button,   {1200,  840,  975, 375},
        QT_TRANSLATE_NOOP("FormIngot", "Add"),
        QT_TRANSLATE_NOOP("FormIngot", "Add Costs to Total Costs"), 3},
    {"gkosten",       ControlKind::TextBox,  {   0, 1200, 1215, 285},
        "0",
        QT_TRANSLATE_NOOP("FormIngot", "Displays the Total Costs"), 7},
    {"clear",         ControlKind::Button,   {1200, 1200,  975, 375},
        QT_TRANSLATE_NOOP("FormIngot", "Reset"),
        QT_TRANSLATE_NOOP("FormIngot", "Resets all Datafields"), 4},
    {"About",         ControlKind::Button,   {   0, 1560, 2175, 255},
        QT_TRANSLATE_NOOP("FormIngot", "About"),
        QT_TRANSLATE_NOOP("FormIngot", "Displays Information about the Program"), 11},
}};
// clang-format on

// The stacking rule: where controls overlap, text boxes and buttons lie over the labels, and
// among the text boxes and buttons, as among the labels, the one earlier here lies on top.
inline constexpr std::array<const char *, 8> boxesAndButtonsTopFirst{
    "About", "clear", "gkosten", "add", "GPIngot", "KostenAusgabe", "Berechnen", "AnzIngots"};
inline constexpr std::array<const char *, 4> labelsTopFirst{"Ggesamt", "Kosten", "PreisIngot",
                                                            "Label1"};

// What the table must hold, checked while compiling.
namespace ControlTableChecks {

constexpr bool sameName(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr int entryIndex(const char *name)
{
    for (std::size_t i = 0; i < controlTable.size(); ++i) {
        if (sameName(controlTable[i].name, name))
            return int(i);
    }
    return -1;
}

template <std::size_t N>
constexpr int rankTopFirst(const std::array<const char *, N> &list, const char *name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (sameName(list[i], name))
            return int(i);
    }
    return -1;
}

constexpr bool overlap(QRect a, QRect b)
{
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width() && a.y() < b.y() + b.height()
           && b.y() < a.y() + a.height();
}

constexpr bool tabIndicesAreZeroToEleven()
{
    std::array<bool, controlTable.size()> seen{};
    for (const ControlEntry &entry : controlTable) {
        const auto index = std::size_t(entry.tabIndex);
        if (entry.tabIndex < 0 || index >= seen.size() || seen[index])
            return false;
        seen[index] = true;
    }
    return true;
}

constexpr bool wholePixels(QRect twips)
{
    return twips.x() % twipsPerPixel == 0 && twips.y() % twipsPerPixel == 0
           && twips.width() % twipsPerPixel == 0 && twips.height() % twipsPerPixel == 0;
}

constexpr bool everyFigureIsWholePixels()
{
    for (const ControlEntry &entry : controlTable) {
        if (!wholePixels(entry.twips))
            return false;
    }
    return wholePixels(QRect(clientOriginTwips, clientTwips));
}

constexpr bool buddiesAreTextBoxes()
{
    for (const ControlEntry &entry : controlTable) {
        if (!entry.buddy)
            continue;
        const int buddy = entryIndex(entry.buddy);
        if (entry.kind != ControlKind::Label || buddy < 0
            || controlTable[std::size_t(buddy)].kind != ControlKind::TextBox)
            return false;
    }
    return true;
}

// The table lists the controls bottom first, so of two that overlap the later lies on top.
constexpr bool stackedByTheRule()
{
    for (std::size_t below = 0; below < controlTable.size(); ++below) {
        for (std::size_t above = below + 1; above < controlTable.size(); ++above) {
            const ControlEntry &b = controlTable[below];
            const ControlEntry &a = controlTable[above];
            if (!overlap(a.twips, b.twips))
                continue;
            const bool labelBelow = b.kind == ControlKind::Label;
            const bool labelAbove = a.kind == ControlKind::Label;
            if (labelAbove && !labelBelow)
                return false;
            if (labelAbove == labelBelow) {
                const int rankAbove = labelAbove ? rankTopFirst(labelsTopFirst, a.name)
                                                 : rankTopFirst(boxesAndButtonsTopFirst, a.name);
                const int rankBelow = labelBelow ? rankTopFirst(labelsTopFirst, b.name)
                                                 : rankTopFirst(boxesAndButtonsTopFirst, b.name);
                if (rankAbove < 0 || rankBelow < 0 || rankAbove > rankBelow)
                    return false;
            }
        }
    }
    return true;
}

static_assert(tabIndicesAreZeroToEleven(), "tab indices must be 0 to 11, each once");
static_assert(everyFigureIsWholePixels(), "every twips figure must make whole pixels at 96 dpi");
static_assert(buddiesAreTextBoxes(), "a heading must name a text box of the table");
static_assert(stackedByTheRule(), "overlapping controls must follow the stacking rule");

} // namespace ControlTableChecks
