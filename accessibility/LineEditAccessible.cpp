#include "LineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

// Qt 6.4.2's own interface for QLineEdit answers a screen reader's questions about the text
// wrongly, and some of them never return. Asking a box every boundary at every offset showed:
// - the word or sentence at the end of the text ("12 34" at offset 5, Orca's Ctrl+Left) and
//   the word at offset 0 of " 12 " loop for ever: the program hangs at full CPU, and the
//   user's running total with it;
// - each text attribute run is an empty range, so Orca reads a value one character short
//   ("1200 G");
// - the word before offset 1 of "12 34" comes back as the range (-1, 0).
// - a box entered with Tab selects its text before Qt tells that the box has the focus, so
//   Orca reads the value twice: once as "1200 selected", once with the box.
// This interface answers from QTextBoundaryFinder and QLineEdit's public API alone, and a box
// selects its text only after the focus is told. It can go once the program builds on a Qt whose
// own interface passes tst_Accessibility's text table and reads a box once in the Orca test.
// Measured against that table in 2026-12: Qt 6.8.2 still hangs (at the row "one word") and
// answers the empty text wrongly; Qt 6.11.2 no longer hangs, but answers every question at the
// cursor (offset -2) with (-1, -1) and reports the selection and attributes wrongly. So it
// stays on every Qt the program builds on.

namespace {

// The items of a text for one kind of boundary: consecutive ranges from 0 to the text's end.
class TextItems final {
public:
    struct Range {
        int start = -1;
        int end = -1;
    };

    TextItems(const QString &text, QAccessible::TextBoundaryType boundary)
        : m_length(int(text.size()))
        , m_wholeText(boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary
                      && boundary != QAccessible::SentenceBoundary)
    {
        m_bounds.push_back(0);
        if (m_wholeText) { // a single-line box holds one line, one paragraph, one whole
            if (m_length > 0)
                m_bounds.push_back(m_length);
            return;
        }
        QTextBoundaryFinder finder(
            boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
            : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                    : QTextBoundaryFinder::Sentence,
            text);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at <= m_length;
             at = finder.toNextBoundary()) {
            if (at > m_bounds.back())
                m_bounds.push_back(int(at));
        }
        if (m_bounds.back() != m_length)
            m_bounds.push_back(m_length);
    }

    // The item that holds offset; at the end of the text, which no character follows, the
    // empty range there (a line holds its end, so there it is the whole line).
    Range at(int offset) const
    {
        const int index = indexAt(offset);
        return index < count() ? item(index) : Range{m_length, m_length};
    }
    Range before(int offset) const
    {
        const int index = indexAt(offset);
        return index > 0 ? item(index - 1) : Range{};
    }
    Range after(int offset) const
    {
        const int index = indexAt(offset);
        return index + 1 < count() ? item(index + 1) : Range{};
    }

private:
    int count() const { return int(m_bounds.size()) - 1; }
    Range item(int index) const
    {
        const auto at = std::size_t(index);
        return {m_bounds[at], m_bounds[at + 1]};
    }
    int indexAt(int offset) const
    {
        if (offset >= m_length)
            return m_wholeText ? std::max(count() - 1, 0) : count();
        return int(std::upper_bound(m_bounds.begin(), m_bounds.end(), offset) - m_bounds.begin())
               - 1;
    }

    int m_length;
    bool m_wholeText;
    std::vector<int> m_bounds;
};

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shownText();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    // Selection and cursor
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        } else {
            *startOffset = *endOffset = box()->cursorPosition();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0 && isRange(startOffset, endOffset))
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // Text
    QString text(int startOffset, int endOffset) const override
    {
        if (!isRange(startOffset, endOffset))
            return {};
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return answer(offset, boundary, &TextItems::before, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return answer(offset, boundary, &TextItems::at, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return answer(offset, boundary, &TextItems::after, startOffset, endOffset);
    }

    // The whole text is one run without attributes.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const bool valid = offset >= 0 && offset <= characterCount();
        *startOffset = valid ? 0 : -1;
        *endOffset = valid ? characterCount() : -1;
        return {};
    }

    // Geometry, in screen coordinates. The box tells where its cursor stands (scrolling
    // included); the other characters are measured from there.
    QRect characterRect(int offset) const override
    {
        const QString shown = shownText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursorAt = std::min(box()->cursorPosition(), int(shown.size()));
        const int x = cursor.x() + metrics.horizontalAdvance(shown.left(offset))
                      - metrics.horizontalAdvance(shown.left(cursorAt));
        const QRect local(x, cursor.y(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                          cursor.height());
        return local.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // Editing
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (box()->isReadOnly() || box()->echoMode() != QLineEdit::Normal
            || !isRange(startOffset, endOffset))
            return;
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }

    // What the user sees: the text itself, or the masked text of a password box.
    QString shownText() const
    {
        return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText();
    }

    bool isRange(int startOffset, int endOffset) const
    {
        return 0 <= startOffset && startOffset <= endOffset && endOffset <= characterCount();
    }

    QString answer(int offset, QAccessible::TextBoundaryType boundary,
                   TextItems::Range (TextItems::*which)(int) const, int *startOffset,
                   int *endOffset) const
    {
        const QString shown = shownText();
        // By Qt's convention -1 stands for the end of the text and -2 for the cursor.
        if (offset == -1)
            offset = int(shown.size());
        else if (offset == -2)
            offset = box()->cursorPosition();
        TextItems::Range range;
        if (offset >= 0 && offset <= shown.size())
            range = (TextItems(shown, boundary).*which)(offset);
        *startOffset = range.start;
        *endOffset = range.end;
        return range.start < 0 ? QString() : shown.mid(range.start, range.end - range.start);
    }
};

// A box entered with Tab, Backtab or a shortcut selects its text in its focus-in handler, and
// Qt tells screen readers of the focus only after that handler. This hands the box a focus-in
// of no particular reason, which selects nothing, and selects the text once Qt has told of the
// focus: the selection then reaches the screen reader as part of the box, read once.
class SelectAfterFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box || event->type() != QEvent::FocusIn || !box->inputMask().isEmpty())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
            && reason != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box, &plain);
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (box->hasFocus() && !box->hasSelectedText())
                    box->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }
};

QAccessibleInterface *lineEditFactory(const QString &className, QObject *object)
{
    if (className == u"QLineEdit" && object && object->isWidgetType())
        return new LineEditAccessible(static_cast<QLineEdit *>(object));
    return nullptr;
}

} // namespace

void installLineEditAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        QCoreApplication::instance()->installEventFilter(
            new SelectAfterFocus(QCoreApplication::instance()));
        return true;
    }();
    Q_UNUSED(installed);
}
