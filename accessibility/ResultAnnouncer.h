#pragma once

#include <QWidget>

class QString;

// Tells screen readers a result the moment a command writes it, while the focus stays on the
// button that was pressed: screen readers speak text changes of the focused control only.
// From Qt 6.8 on, it is the toolkit's own announcement. Qt 6.4 has none: there it is a
// notification that appears, which AT-SPI screen readers speak wherever the focus is. It is
// never drawn and never takes the focus.
class ResultAnnouncer final : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget *parent);

    void announce(const QString &text);
};
