#include "MessageDialog.h"

#include <QGuiApplication>
#include <QMessageBox>

// Why one box, kept: as a box closes, Qt tells screen readers that it was deactivated and
// hidden, and they ask about it a moment later, while they handle that news. A box destroyed
// the moment it closes answers none of those questions, and Qt writes "Could not find
// accessible on path" to the user's journal for each one: measured in a keyboard session with
// three boxes, 2609 lines with Orca 48 on Qt 6.8.2 (Debian 13), 233 with Orca 51 on Qt 6.11.2
// (testing), 5 with Orca 43 on Qt 6.4.2 (Debian 12). A kept box answers every question about
// itself and its controls: the same session then writes at most one line on each.

MessageDialog::MessageDialog(QWidget *owner)
    : m_owner(owner)
{
}

void MessageDialog::show(const MessageRequest &request)
{
    if (!m_box) {
        m_box = new QMessageBox(m_owner);
        m_box->setStandardButtons(QMessageBox::Ok);
        m_box->setWindowModality(Qt::ApplicationModal);
        m_box->setTextFormat(Qt::PlainText); // a prompt is never markup
        // Orca 51 reads the labels of an alert that cannot take the focus; the prompt's label
        // takes it for selecting its text with the mouse, so Orca said only "alert Error",
        // "OK button".
        m_box->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    m_box->setIcon(request.style == MessageRequest::Style::Information ? QMessageBox::Information
                                                                       : QMessageBox::NoIcon);
    m_box->setWindowTitle(request.title);
    // A message box on macOS shows no title, so the title leads its text there.
    if (QGuiApplication::platformName() == u"cocoa") {
        m_box->setText(request.title);
        m_box->setInformativeText(request.prompt);
    } else {
        m_box->setText(request.prompt);
    }
    m_box->exec();
}
