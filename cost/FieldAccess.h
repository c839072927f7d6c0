#pragma once

#include "MessageRequest.h"

#include <QString>

#include <array>
#include <cstddef>
#include <utility>

// The four text boxes the cost sheet works on, named after the boxes themselves.
enum class Field { GPIngot, AnzIngots, KostenAusgabe, gkosten };

// Every field in the order above, with the name its text box bears.
inline constexpr std::array<std::pair<Field, const char *>, 4> fieldNames{{
    {Field::GPIngot, "GPIngot"},
    {Field::AnzIngots, "AnzIngots"},
    {Field::KostenAusgabe, "KostenAusgabe"},
    {Field::gkosten, "gkosten"},
}};

static_assert([] {
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
        if (static_cast<std::size_t>(fieldNames[i].first) != i)
            return false;
    }
    return true;
}());

constexpr const char *fieldName(Field field)
{
    return fieldNames[static_cast<std::size_t>(field)].second;
}

// What the cost sheet needs from whoever owns it: the texts of the four fields and a way to
// show a message. The window implements it over its text boxes; tests implement it over
// four plain strings.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;

    virtual QString text(Field field) const = 0;
    // Replaces the field's whole text at once.
    virtual void setText(Field field, const QString &text) = 0;
    // Returns only once the user has dismissed the message.
    virtual void showMessage(const MessageRequest &request) = 0;
};
