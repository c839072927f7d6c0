#pragma once

#include "FieldAccess.h"

#include <QList>
#include <QStringList>

#include <array>

// Four strings standing in for the window's text boxes, starting as the window does, the
// messages the cost sheet asked for, and a log of every read, write and message in the order
// they came: "read GPIngot", "write KostenAusgabe=1200 GP", "message Please enter Price.".
class FakeFields final : public FieldAccess {
public:
    QString text(Field field) const override
    {
        log.append(QStringLiteral("read ") + QLatin1StringView(fieldName(field)));
        return m_texts[index(field)];
    }
    void setText(Field field, const QString &text) override
    {
        log.append(QStringLiteral("write ") + QLatin1StringView(fieldName(field)) + u'=' + text);
        m_texts[index(field)] = text;
    }
    void showMessage(const MessageRequest &request) override
    {
        log.append(QStringLiteral("message ") + request.prompt);
        messages.append(request);
    }

    // The four texts in the order GPIngot, AnzIngots, KostenAusgabe, gkosten.
    QStringList texts() const { return {m_texts.begin(), m_texts.end()}; }
    // Forgets the messages and the log, as between the rounds of a long session.
    void forget()
    {
        messages.clear();
        log.clear();
    }

    QList<MessageRequest> messages;
    mutable QStringList log;

private:
    static std::size_t index(Field field) { return static_cast<std::size_t>(field); }

    std::array<QString, 4> m_texts{QString(), QString(), QStringLiteral("0 GP"),
                                   QStringLiteral("0")};
};
