/*
 * Carries out the cost sheet's three commands over the four field texts. Calculate checks and
 * reads both entries, and stores price, amount and cost only once every check has passed. Add
 * reads the total display back and adds the last cost to it. Reset only rewrites field texts. A
 * refused command shows one plain Error message and returns, leaving the fields and the stored
 * numbers as they were.
 */
#include "IngotKosten.h"

#include <cmath>

namespace {

// QT_TRANSLATE_NOOP only marks the English text for translation and yields it unchanged, so the
// title and every prompt reach showError in English.
const char errorTitle[] = QT_TRANSLATE_NOOP("IngotKosten", "Error");
const QString costSuffix = QStringLiteral(" GP");

} // namespace

IngotKosten::IngotKosten(FieldAccess &fields, NumberText numberText)
    : m_fields(fields)
    , m_numberText(std::move(numberText))
{
}

void IngotKosten::Berechnen_Click()
{
    const QString price = m_fields.text(Field::GPIngot);
    const QString amount = m_fields.text(Field::AnzIngots);
    // The empty checks come before any reading, so an entry of blanks is not empty here; it fails
    // later as not a valid number.
    if (price.isEmpty() && amount.isEmpty()) {
        showError(QT_TRANSLATE_NOOP("IngotKosten", "Please enter Price and Amount of Ingots."));
        return;
    }
    if (price.isEmpty()) {
        showError(QT_TRANSLATE_NOOP("IngotKosten", "Please enter Price."));
        return;
    }
    if (amount.isEmpty()) {
        showError(QT_TRANSLATE_NOOP("IngotKosten", "Please enter Amount of Ingots."));
        return;
    }

    // Worked out on a copy that replaces the stored numbers only once every check has
    // passed, so a command that fails leaves no trace.
    StoredNumbers next = m_numbers;
    // The price is read first, so when both entries are unreadable only the price message shows.
    const std::optional<double> preis = m_numberText.read(price);
    if (!preis) {
        showError(QT_TRANSLATE_NOOP("IngotKosten", "Price is not a valid number."));
        return;
    }
    next.PreisWert = *preis;
    const std::optional<double> anzahl = m_numberText.read(amount);
    if (!anzahl) {
        showError(QT_TRANSLATE_NOOP("IngotKosten", "Amount of Ingots is not a valid number."));
        return;
    }
    next.AnzahlWert = *anzahl;
    // Both factors are finite, so only an overflow gives infinity. An underflow to zero or
    // to a tiny number is taken as it comes out.
    next.KostenWert = next.PreisWert * next.AnzahlWert;
    if (std::isinf(next.KostenWert)) {
        showError(QT_TRANSLATE_NOOP("IngotKosten", "The Costs are too large."));
        return;
    }

    // This is the only place m_numbers changes in Calculate: price 2.5 and amount 4 store
    // KostenWert 10, shown as "10 GP" in English, and both entries are then emptied.
    m_numbers = next;
    m_fields.setText(Field::KostenAusgabe, m_numberText.write(m_numbers.KostenWert) + costSuffix);
    m_fields.setText(Field::GPIngot, QString());
    m_fields.setText(Field::AnzIngots, QString());
}

void IngotKosten::add_Click()
{
    // The display is read back on every click, so a total the user typed counts; an empty display
    // fails as not a valid number.
    const std::optional<double> total = m_numberText.read(m_fields.text(Field::gkosten));
    if (!total) {
        showError(QT_TRANSLATE_NOOP("IngotKosten", "Total Costs is not a valid number."));
        return;
    }
    // KostenWert is the cost of the last successful Calculate, or 0 before any, and it is added
    // again on each click: a total of 10 and a cost of 10 give 20, then 30.
    const double gesamt = *total + m_numbers.KostenWert;
    if (std::isinf(gesamt)) {
        showError(QT_TRANSLATE_NOOP("IngotKosten", "The Total Costs are too large."));
        return;
    }

    m_numbers.GesamtWert = gesamt;
    m_fields.setText(Field::gkosten, m_numberText.write(m_numbers.GesamtWert));
}

void IngotKosten::clear_Click()
{
    // Only texts change here, and m_numbers keeps KostenWert, so an Add right after Reset puts the
    // last cost onto 0.
    m_fields.setText(Field::gkosten, QStringLiteral("0"));
    m_fields.setText(Field::GPIngot, QString());
    m_fields.setText(Field::AnzIngots, QString());
    m_fields.setText(Field::KostenAusgabe, QStringLiteral("0"));
}

void IngotKosten::showError(const char *prompt)
{
    // Every error carries the same title and the plain style; prompt and title are turned from
    // UTF-8 into QString here.
    m_fields.showMessage(
        {QString::fromUtf8(prompt), QString::fromUtf8(errorTitle), MessageRequest::Style::Plain});
}
