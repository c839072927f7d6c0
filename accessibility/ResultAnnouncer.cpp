/*
 * Speaks a result to screen readers without moving the focus. From Qt 6.8 each call raises an
 * announcement on the parent widget; earlier, a factory gives this hidden widget the Notification
 * role, and each call names it with the text and reports it shown.
 */
#include "ResultAnnouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

ResultAnnouncer::ResultAnnouncer(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void ResultAnnouncer::announce(const QString &text)
{
    QAccessibleAnnouncementEvent announcement(parentWidget(), text);
    QAccessible::updateAccessibility(&announcement);
}

#else

namespace {

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == u"ResultAnnouncer" && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

ResultAnnouncer::ResultAnnouncer(QWidget *parent)
    : QWidget(parent)
{
    // The factory is installed once, however many announcers are made.
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    hide();
}

void ResultAnnouncer::announce(const QString &text)
{
    // The name is set before the show event so that the appearing notification carries the new
    // text.
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif
