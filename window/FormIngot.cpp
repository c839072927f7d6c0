#include "FormIngot.h"

#include "CaptionFont.h"
#include "Contrast.h"
#include "ControlTable.h"
#include "Credits.h"
#include "FocusOnActivation.h"
#include "LineEditAccessible.h"
#include "ResultAnnouncer.h"
#include "WindowsStyles.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QColor headingColour(0xFF, 0xC0, 0x80);

QString translated(const char *english)
{
    return QCoreApplication::translate("FormIngot", english);
}

QWidget *createControl(const ControlEntry &entry, QWidget *parent)
{
    // A text box starts with a number or nothing; captions are words.
    const QString text =
        entry.kind == ControlKind::TextBox ? QString::fromUtf8(entry.text) : translated(entry.text);
    QWidget *control = nullptr;
    switch (entry.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(text, parent);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        label->setAutoFillBackground(true);
        control = label;
        break;
    }
    case ControlKind::TextBox: {
        auto *box = new QLineEdit(text, parent);
        box->setMaxLength(std::numeric_limits<int>::max()); // Qt's default stops at 32767
        control = box;
        break;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        control = button;
        break;
    }
    }
    // A text box or button covers its whole rectangle, in the window's colour where the style
    // rounds its corners: else a heading under a corner shows through (Fusion's text boxes let
    // a pixel of orange through where they meet the heading below).
    if (entry.kind != ControlKind::Label) {
        control->setBackgroundRole(QPalette::Window);
        control->setAutoFillBackground(true);
    }
    control->setObjectName(QString::fromUtf8(entry.name));
    control->setGeometry(toPixels(parent->isRightToLeft() ? mirrored(entry.twips) : entry.twips));
    if (entry.toolTip)
        control->setToolTip(translated(entry.toolTip));
    return control;
}

} // namespace

FormIngot::FormIngot(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint) // Windows' fixed border
{
    setWindowTitle(u"Tallwick"_s);
    installLineEditAccessible();
    installFocusOnActivation();
    createControls();
    adjustToWindowsStyles(this);
    m_announcer = new ResultAnnouncer(this);
    connectButtons();

    // Placing the client area, not the frame, before the first show also tells the window
    // manager that the position is the program's own choice.
    const QSize clientSize = toPixels(QRect(QPoint(), clientTwips)).size();
    setFixedSize(clientSize);
    setGeometry(QRect(toPixels(QRect(clientOriginTwips, QSize())).topLeft(), clientSize));

    colourHeadings();
    chooseCaptionFont();
    fieldBox(Field::GPIngot)->setFocus();
}

FormIngot::~FormIngot() = default;

// The desktop may change its colours or its font while the window is open. A new desktop font
// reaches a window with a font of its own only as this event, never as a change of its font.
// And the window is never maximised.
bool FormIngot::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::PaletteChange: // a new desktop palette arrives as this too
        colourHeadings();
        break;
    case QEvent::ApplicationFontChange:
        chooseCaptionFont();
        break;
    case QEvent::WindowStateChange:
        // Qt 6.4 draws its own title bar on Wayland with a maximise button whatever the
        // window's hints; the window keeps its size and state when that button is pressed.
        if (windowState() & Qt::WindowMaximized)
            setWindowState(windowState() & ~Qt::WindowMaximized);
        break;
    default:
        break;
    }
    return handled;
}

// The headings keep their own background whatever the desktop's colours; their captions take
// the desktop's text colour where it can be read on that background (on a dark desktop it is
// light, and cannot).
void FormIngot::colourHeadings()
{
    const QColor text = readableTextColour(palette().color(QPalette::WindowText), headingColour);
    for (QLabel *heading : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        QPalette colours = heading->palette();
        colours.setColor(QPalette::Window, headingColour);
        colours.setColor(QPalette::WindowText, text);
        heading->setPalette(colours);
    }
}

void FormIngot::chooseCaptionFont()
{
    setFont(
        captionFont(QApplication::font(this), findChildren<QWidget *>(Qt::FindDirectChildrenOnly)));
}

template <typename T> T *FormIngot::control(const char *name) const
{
    return findChild<T *>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

QLineEdit *FormIngot::fieldBox(Field field) const
{
    return m_fieldBoxes[static_cast<std::size_t>(field)];
}

void FormIngot::createControls()
{
    std::array<QWidget *, controlTable.size()> byTabIndex{};
    for (const ControlEntry &entry : controlTable)
        byTabIndex[static_cast<std::size_t>(entry.tabIndex)] = createControl(entry, this);

    for (const ControlEntry &entry : controlTable) {
        if (entry.buddy)
            control<QLabel>(entry.name)->setBuddy(control<QWidget>(entry.buddy));
    }

    QWidget *previous = nullptr;
    for (QWidget *next : byTabIndex) {
        if (next->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    for (const auto &[field, name] : fieldNames)
        m_fieldBoxes[static_cast<std::size_t>(field)] = control<QLineEdit>(name);
}

void FormIngot::connectButtons()
{
    connect(control<QPushButton>("Berechnen"), &QPushButton::clicked, this,
            [this] { run(&IngotKosten::Berechnen_Click, Field::KostenAusgabe); });
    connect(control<QPushButton>("add"), &QPushButton::clicked, this,
            [this] { run(&IngotKosten::add_Click, Field::gkosten); });
    connect(control<QPushButton>("clear"), &QPushButton::clicked, this,
            [this] { run(&IngotKosten::clear_Click, std::nullopt); });
    connect(control<QPushButton>("About"), &QPushButton::clicked, this, &FormIngot::About_Click);
}

void FormIngot::run(void (IngotKosten::*command)(), std::optional<Field> result)
{
    m_resultField = result;
    (m_kosten.*command)();
    m_resultField.reset();
}

void FormIngot::About_Click()
{
    m_messages.show(
        {tr("Written by %1 -- %2")
             .arg(QString::fromUtf8(Credits::authorEmail), QString::fromUtf8(Credits::website)),
         tr("Version %1").arg(QString::fromUtf8(Credits::version)),
         MessageRequest::Style::Information});
}

QString FormIngot::text(Field field) const
{
    return fieldBox(field)->text();
}

void FormIngot::setText(Field field, const QString &text)
{
    fieldBox(field)->setText(text);
    if (field == m_resultField)
        m_announcer->announce(text);
}

// The cost sheet's words arrive in English.
void FormIngot::showMessage(const MessageRequest &request)
{
    const auto inUsersLanguage = [](const QString &english) {
        return QCoreApplication::translate("IngotKosten", english.toUtf8().constData());
    };
    m_messages.show(
        {inUsersLanguage(request.prompt), inUsersLanguage(request.title), request.style});
}
