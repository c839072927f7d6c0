#include "FieldAccess.h"
#include "IngotKosten.h"
#include "MessageRequest.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

// The cost sheet behind the page's window. The page's script hands it an object that reads
// and writes the page's four boxes and opens its message box, and calls calculate(), add()
// and clear() for the buttons, as the desktop window does over its widgets. About belongs to
// the page alone.
//
// A page cannot wait inside a call for the user to close a box: the page's showMessage opens
// it and returns, and the page runs no further command until the box is closed. Every command
// of the cost sheet asks for a message only as the last thing it does, so for the user the
// command still ends when the box is dismissed.

namespace {

using emscripten::val;

class PageFields final : public FieldAccess {
public:
    explicit PageFields(val page)
        : m_page(std::move(page))
    {
    }

    QString text(Field field) const override
    {
        return QString::fromStdString(m_page.call<std::string>("text", name(field)));
    }

    void setText(Field field, const QString &text) override
    {
        m_page.call<void>("setText", name(field), text.toStdString());
    }

    void showMessage(const MessageRequest &request) override
    {
        m_page.call<void>("showMessage", request.prompt.toStdString(), request.title.toStdString(),
                          request.style == MessageRequest::Style::Information);
    }

private:
    static std::string name(Field field) { return fieldName(field); }

    val m_page;
};

class PageSheet final {
public:
    explicit PageSheet(val page)
        : m_fields(std::move(page))
    {
    }

    void calculate() { m_kosten.Berechnen_Click(); }
    void add() { m_kosten.add_Click(); }
    void clear() { m_kosten.clear_Click(); }

private:
    PageFields m_fields;
    IngotKosten m_kosten{m_fields};
};

} // namespace

EMSCRIPTEN_BINDINGS(tallwick)
{
    emscripten::class_<PageSheet>("CostSheet")
        .constructor<val>()
        .function("calculate", &PageSheet::calculate)
        .function("add", &PageSheet::add)
        .function("clear", &PageSheet::clear);
}
