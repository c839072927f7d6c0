/*
 * Gives each ResultAnnouncer a notification role through a factory Qt consults, and voices a
 * result by renaming the widget and reporting it shown.
 */
#include "ResultAnnouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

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
    // Runs once per process, however many announcers are built.
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    hide();
}

void ResultAnnouncer::announce(const QString &text)
{
    setAccessibleName(text);
    // Only the event is sent; the widget stays hidden.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
