#pragma once

#include <QWidget>

class QString;

// Tells screen readers a result the moment a command writes it, while the focus stays on the
// button that was pressed: screen readers speak text changes of the focused control only.
// It is a notification that appears, which AT-SPI screen readers speak wherever the focus is
// (Qt 6.4 has no announcement of its own). It is never drawn and never takes the focus.
class ResultAnnouncer final : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget *parent);

    void announce(const QString &text);
};
