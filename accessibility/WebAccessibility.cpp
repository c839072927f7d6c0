#include "WebAccessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <unordered_map>

// What a browser's screen reader is told of the window. Qt 6.8.2's wasm platform draws the
// window into a canvas that screen readers cannot read; its own accessibility tree appears
// only after an "Enable Screen Reader" button is pressed, and then (read in Chromium 156's
// tree) names none of the boxes, holds none of their values, never takes the focus, and drops
// Qt's announcements. The page's focus is on one text input of Qt's whatever control has the
// focus in the window, or, as a window shows or becomes active, on that window's canvas, which
// Qt hides from screen readers.
//
// So, from the window's own widgets: that input is given the name, role, value and tooltip of
// the control with the focus, so that a screen reader says what Tab reaches; a list of the
// window's controls in the page, each named, with its value, for a screen reader's reading of
// the whole page (its buttons press the window's); a live region that speaks what Qt
// announces, and a message box's title and prompt as it opens. Qt's button is hidden. This can
// go when Qt's own tree does all this.

using emscripten::val;
using namespace Qt::StringLiterals;

namespace {

val document()
{
    return val::global("document");
}

val text(const QString &string)
{
    return val(string.toStdString());
}

void setAttribute(val element, const char *name, const QString &value)
{
    if (value.isEmpty())
        element.call<void>("removeAttribute", std::string(name));
    else
        element.call<void>("setAttribute", std::string(name), text(value));
}

// Hidden from sight, read by screen readers.
void hideVisually(val element)
{
    val style = element["style"];
    style.set("position", std::string("absolute"));
    style.set("width", std::string("1px"));
    style.set("height", std::string("1px"));
    style.set("overflow", std::string("hidden"));
    style.set("clipPath", std::string("inset(50%)"));
    style.set("whiteSpace", std::string("nowrap"));
}

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(which) : QString();
}

class WebAccessibility final : public QObject {
public:
    explicit WebAccessibility(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        s_instance = this;
        val body = document()["body"];
        m_list = document().call<val>("createElement", std::string("div"));
        m_list.call<void>("setAttribute", std::string("role"), std::string("group"));
        setAttribute(m_list, "aria-label", window->windowTitle());
        hideVisually(m_list);
        body.call<void>("appendChild", m_list);
        m_live = liveRegion("polite");
        m_alert = liveRegion("assertive");

        for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            addToList(control);
        connect(qApp, &QApplication::focusChanged, this, &WebAccessibility::followFocusSoon);
        connect(qApp, &QGuiApplication::focusWindowChanged, this,
                &WebAccessibility::followFocusSoon);
        s_previousHandler = QAccessible::installUpdateHandler(&WebAccessibility::update);
        document().call<void>("addEventListener", std::string("focusin"),
                              val::module_property("tallwickFocusIn"), true);
    }

    ~WebAccessibility() override
    {
        QAccessible::installUpdateHandler(s_previousHandler);
        s_instance = nullptr;
    }

    // Hides Qt's "Enable Screen Reader" button, which Qt puts into the window once it is on the
    // page. Hidden rather than removed: Qt removes it itself when the window goes.
    void hideQtButton()
    {
        val containers = val::global("Array").call<val>(
            "from", document().call<val>("querySelectorAll", std::string("#qt-shadow-container")));
        const int count = containers["length"].as<int>();
        for (int i = 0; i < count; ++i) {
            val root = containers[i]["shadowRoot"];
            if (root.isNull() || root.isUndefined())
                continue;
            val buttons = root.call<val>("querySelectorAll",
                                         std::string(".qt-window-a11y-container > button"));
            const int buttonCount = buttons["length"].as<int>();
            for (int b = 0; b < buttonCount; ++b) {
                buttons[b].set("hidden", true);
                buttons[b].call<void>("setAttribute", std::string("aria-hidden"),
                                      std::string("true"));
                buttons[b].set("tabIndex", -1);
            }
        }
        followFocus(QApplication::focusWidget());
    }

    // Qt puts the page's focus on a window's canvas as the window shows or becomes active
    // (a message box, and the window again after it), after the focus has moved in it.
    static void focusIn(val)
    {
        if (s_instance)
            s_instance->followFocusSoon();
    }

    static void press(val event)
    {
        if (!s_instance)
            return;
        const QString name =
            QString::fromStdString(event["target"]["dataset"]["control"].as<std::string>());
        if (auto *button = s_instance->m_window->findChild<QAbstractButton *>(name))
            button->click();
    }

private:
    val liveRegion(const char *politeness)
    {
        val region = document().call<val>("createElement", std::string("div"));
        region.call<void>("setAttribute", std::string("aria-live"), std::string(politeness));
        region.call<void>("setAttribute", std::string("aria-atomic"), std::string("true"));
        hideVisually(region);
        document()["body"].call<void>("appendChild", region);
        return region;
    }

    // A region speaks a change of its text; the same text again is a change only after an
    // empty one.
    static void say(val region, const QString &message)
    {
        region.set("textContent", std::string());
        region.set("textContent", text(message));
    }

    void addToList(QWidget *control)
    {
        val element = val::undefined();
        if (qobject_cast<QLabel *>(control)) {
            return; // a heading names its box
        } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
            element = document().call<val>("createElement", std::string("input"));
            element.set("type", std::string("text"));
            element.set("readOnly", true);
            element.set("value", text(box->text()));
            connect(box, &QLineEdit::textChanged, this, [this, box](const QString &now) {
                m_items.at(box).set("value", text(now));
                if (box == QApplication::focusWidget())
                    focusInput().set("value", text(now));
            });
        } else if (qobject_cast<QAbstractButton *>(control)) {
            element = document().call<val>("createElement", std::string("button"));
            element.set("textContent", text(accessibleText(control, QAccessible::Name)));
            element.call<void>("addEventListener", std::string("click"),
                               val::module_property("tallwickPress"));
        } else {
            return;
        }
        element.set("tabIndex", -1);
        element["dataset"].set("control", text(control->objectName()));
        setAttribute(element, "aria-label", accessibleText(control, QAccessible::Name));
        setAttribute(element, "aria-description", control->toolTip());
        m_list.call<void>("appendChild", element);
        m_items.emplace(control, element);
    }

    // The input of Qt's that holds the keyboard's focus in the page.
    static val focusInput()
    {
        return document()["body"].call<val>("querySelector", std::string(":scope > input"));
    }

    // After Qt's wasm platform has moved the page's focus for a change, which it does after
    // the change; while a window becomes active no widget may have the focus yet.
    void followFocusSoon()
    {
        QTimer::singleShot(0, this, [this] {
            if (QApplication::focusWidget())
                followFocus(QApplication::focusWidget());
            else
                QTimer::singleShot(50, this, [this] { followFocus(QApplication::focusWidget()); });
        });
    }

    // The control with the focus, as the input that has the page's focus tells it. Qt puts
    // the page's focus there as the focus moves in the window, but on the window's canvas,
    // which it hides from screen readers, when a window shows or becomes active.
    void followFocus(QWidget *now)
    {
        // A message box shown again gets no focus in a browser (Qt 6.8.2): its button takes it,
        // as on the desktop.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            box && !now && !box->buttons().isEmpty()) {
            box->buttons().constFirst()->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
        val input = focusInput();
        if (!now || input.isNull())
            return;
        if (!input.call<bool>("isSameNode", document()["activeElement"]))
            input.call<void>("focus");
        setAttribute(input, "aria-label", accessibleText(now, QAccessible::Name));
        QString description = now->toolTip();
        if (auto *box = qobject_cast<QMessageBox *>(now->window()))
            description = box->windowTitle() + u": "_s + box->text();
        setAttribute(input, "aria-description", description);
        if (auto *box = qobject_cast<QLineEdit *>(now)) {
            input.call<void>("removeAttribute", std::string("role"));
            input.set("value", text(box->text()));
        } else {
            input.call<void>("setAttribute", std::string("role"), std::string("button"));
            input.set("value", std::string());
        }
        if (auto *box = qobject_cast<QMessageBox *>(now->window()); box && box != m_lastBox) {
            m_lastBox = box;
            say(m_alert, box->windowTitle() + u": "_s + box->text());
        } else if (now->window() == m_window) {
            m_lastBox.clear();
        }
    }

    static void update(QAccessibleEvent *event)
    {
        if (s_instance && event->type() == QAccessible::Announcement) {
            const auto *announcement = static_cast<QAccessibleAnnouncementEvent *>(event);
            say(s_instance->m_live, announcement->message());
        }
        if (s_previousHandler)
            s_previousHandler(event);
    }

    static inline WebAccessibility *s_instance = nullptr;
    static inline QAccessible::UpdateHandler s_previousHandler = nullptr;
    QWidget *m_window;
    val m_list = val::undefined();
    val m_live = val::undefined();
    val m_alert = val::undefined();
    std::unordered_map<QWidget *, val> m_items;
    QPointer<QMessageBox> m_lastBox;
};

} // namespace

EMSCRIPTEN_BINDINGS(tallwick_accessibility)
{
    emscripten::function("tallwickPress", &WebAccessibility::press);
    emscripten::function("tallwickFocusIn", &WebAccessibility::focusIn);
}

void installWebAccessibility(QWidget *window)
{
    auto *accessibility = new WebAccessibility(window);
    // Qt adds its button as the window appears on the page, after this event.
    QMetaObject::invokeMethod(accessibility, &WebAccessibility::hideQtButton, Qt::QueuedConnection);
}
