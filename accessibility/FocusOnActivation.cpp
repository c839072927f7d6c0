#include "FocusOnActivation.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

// Qt joins the accessibility bus only once the bus has answered its questions, after the event
// loop has started. On a busy machine the window can be shown and take the focus before that:
// the news of the focus goes nowhere, and a screen reader says nothing of the program until
// the user presses a key. Qt 6.4.2, 6.8.2 and 6.11.2 tell nothing more when they join, so this
// tells the focus again then.

namespace {

class FocusOnActivation final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        QWidget *focus = QApplication::focusWidget();
        if (!active || !focus)
            return;
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
};

} // namespace

void installFocusOnActivation()
{
    static FocusOnActivation observer;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&observer);
        return true;
    }();
    Q_UNUSED(installed);
}
