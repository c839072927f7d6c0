#include "CaptionFont.h"
#include "ControlTable.h"
#include "FormIngot.h"
#include "Language.h"
#include "WindowsDesktop.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

// The window in each language it has words for: which language a user's settings give, every
// caption translated and whole in its control, Arabic and Hebrew mirrored, a German session
// with Qt's own words in German too, and English and a working window whatever fails to load.
// Run at 96 dpi and again with QT_SCALE_FACTOR=2.
class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void chosen_data();
    void chosen();
    void everyLanguage_data();
    void everyLanguage();
    void germanSession();
    void rightToLeftSession_data();
    void rightToLeftSession();
    void qtWordsWhereQtHasNone();
    void damagedQtTranslation();

private:
    QString install(const QString &language,
                    const QStringList &qtFolders = Language::qtTranslationFolders());
    void openWindow();
    template <typename T> T *control(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromUtf8(name));
    }
    bool drawnWhole(const QWidget *control) const;
    QStringList contextMenuWords();
    QStringList messageBoxAfterClicking(const char *button);

    std::unique_ptr<FormIngot> m_window;
};

const QStringList languages{u"ar"_s, u"cs"_s, u"de"_s, u"es"_s, u"fr"_s,   u"he"_s,
                            u"it"_s, u"ja"_s, u"ko"_s, u"nl"_s, u"pl"_s,   u"pt_BR"_s,
                            u"ru"_s, u"sv"_s, u"tr"_s, u"uk"_s, u"zh_CN"_s};

void TestLanguages::initTestCase()
{
    verifyWindowsDesktop();
    QCOMPARE(Language::translations(), languages);
}

// Each test leaves the application as it found it: English, left to right, numbers in C.
void TestLanguages::cleanup()
{
    m_window.reset();
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QLocale::setDefault(QLocale::c());
}

QString TestLanguages::install(const QString &language, const QStringList &qtFolders)
{
    return Language::install({language}, qtFolders);
}

void TestLanguages::openWindow()
{
    m_window = std::make_unique<FormIngot>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestLanguages::chosen_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("translation");

    // As Qt gives them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux.
    QTest::newRow("LANG=de_DE.UTF-8")
        << QStringList{u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s} << u"de"_s;
    QTest::newRow("LC_MESSAGES=C under a German LANG") << QStringList{u"C"_s} << QString();
    QTest::newRow("LANGUAGE=fr:de") << QStringList{u"fr"_s, u"fr-Latn-FR"_s, u"de"_s} << u"fr"_s;
    QTest::newRow("English before German") << QStringList{u"en-US"_s, u"de-DE"_s} << QString();
    QTest::newRow("a language without words, then Swedish")
        << QStringList{u"nb-NO"_s, u"sv-SE"_s} << u"sv"_s;
    QTest::newRow("a name no locale has, then Czech")
        << QStringList{u"xx-YY"_s, u"cs"_s} << u"cs"_s;
    QTest::newRow("nothing at all") << QStringList{} << QString();
    QTest::newRow("empty name") << QStringList{QString()} << QString();
    QTest::newRow("Portuguese of Portugal") << QStringList{u"pt-PT"_s} << u"pt_BR"_s;
    QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
    QTest::newRow("Chinese, simplified") << QStringList{u"zh-Hans-CN"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese, traditional") << QStringList{u"zh-TW"_s} << QString();
    QTest::newRow("Hebrew by its old code") << QStringList{u"iw-IL"_s} << u"he"_s;
    QTest::newRow("Arabic of Egypt") << QStringList{u"ar-EG"_s} << u"ar"_s;
}

void TestLanguages::chosen()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, translation);
    QCOMPARE(Language::chosen(uiLanguages, languages), translation);
}

void TestLanguages::everyLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every caption and tooltip in the language, every caption whole in its control at a readable
// size, the window's size and the controls' places unchanged, mirrored where the language is
// written right to left, and Tab going round in the window's order.
void TestLanguages::everyLanguage()
{
    QFETCH(QString, language);
    QCOMPARE(install(language), language);
    const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    openWindow();

    const QFont font = m_window->font();
    QVERIFY2(font.pointSizeF() >= readableCaptionSize,
             qPrintable(u"captions at %1 pt"_s.arg(font.pointSizeF())));
    QCOMPARE(m_window->size(), toPixels(QRect(QPoint(), clientTwips)).size());

    std::array<QWidget *, controlTable.size()> byTabIndex{};
    for (const ControlEntry &entry : controlTable) {
        auto *widget = control<QWidget>(entry.name);
        QCOMPARE(widget->geometry(), toPixels(rightToLeft ? mirrored(entry.twips) : entry.twips));
        byTabIndex[std::size_t(entry.tabIndex)] = widget;
        if (entry.toolTip) {
            const QString tip = widget->toolTip();
            QVERIFY2(!tip.isEmpty() && tip != QString::fromUtf8(entry.toolTip), entry.toolTip);
        }
        if (entry.kind == ControlKind::TextBox)
            continue;
        const QString caption = widget->property("text").toString();
        QVERIFY2(!caption.isEmpty(), entry.name);
        QCOMPARE(caption, QCoreApplication::translate("FormIngot", entry.text));
        QVERIFY2(drawnWhole(widget),
                 qPrintable(u"\"%1\" is cut off in %2 at %3 pt"_s.arg(
                     caption, QString::fromUtf8(entry.name), QString::number(font.pointSizeF()))));
    }
    qInfo("%s: captions at %.1f pt", qPrintable(language), font.pointSizeF());

    // Tab from the price box goes round every control that takes the focus, in the table's
    // order; right to left, that is the mirrored way round the window.
    QWidget *const first = byTabIndex.front();
    first->setFocus();
    for (std::size_t i = 1; i <= byTabIndex.size(); ++i) {
        QWidget *expected = byTabIndex[i % byTabIndex.size()];
        if (expected->focusPolicy() == Qt::NoFocus)
            continue;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

// Words from the German files, numbers in the German number format, and Qt's own words (a
// box's right-click menu, the message box's button) in German as well.
void TestLanguages::germanSession()
{
    QLocale::setDefault(QLocale(u"de_DE"_s));
    QCOMPARE(install(u"de"_s), u"de"_s);
    openWindow();

    QCOMPARE(control<QPushButton>("Berechnen")->text(), u"Berechnen"_s);
    QCOMPARE(control<QLabel>("Ggesamt")->text(), u"Gesamtkosten"_s);
    QCOMPARE(messageBoxAfterClicking("Berechnen"),
             (QStringList{u"Fehler"_s, u"Bitte Preis und Anzahl der Barren eingeben."_s, u"OK"_s}));
    QTest::keyClicks(control<QLineEdit>("GPIngot"), u"0,5"_s);
    QTest::keyClicks(control<QLineEdit>("AnzIngots"), u"3"_s);
    QTest::mouseClick(control<QPushButton>("Berechnen"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("KostenAusgabe")->text(), u"1,5 GP"_s);
    QCOMPARE(messageBoxAfterClicking("About"),
             (QStringList{u"Version 1.1"_s,
                          u"Geschrieben von tallwick@example.org -- https://tallwick.example.org"_s,
                          u"OK"_s}));
    QCOMPARE(contextMenuWords(),
             (QStringList{u"&Rückgängig"_s, u"Wieder&herstellen"_s, u"&Ausschneiden"_s,
                          u"&Kopieren"_s, u"Einf&ügen"_s, u"Löschen"_s, u"Alles auswählen"_s}));
}

void TestLanguages::rightToLeftSession_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");

    // Egyptian Arabic writes Arabic-Indic digits; Israel's Hebrew writes the same digits as
    // English.
    QTest::newRow("Arabic") << u"ar"_s << u"ar_EG"_s << QStringList{u"١٢"_s, u"١٠٠"_s}
                            << QStringList{u"١٢٠٠ GP"_s, u"١٢٠٠"_s, u"٢٤٠٠"_s};
    QTest::newRow("Hebrew") << u"he"_s << u"he_IL"_s << QStringList{u"12"_s, u"100"_s}
                            << QStringList{u"1200 GP"_s, u"1200"_s, u"2400"_s};
}

// Calculate, Add and Add again in a mirrored window: the cost written as the locale writes
// numbers, and the total read back by Add.
void TestLanguages::rightToLeftSession()
{
    QFETCH(QString, language);
    QFETCH(QString, numbers);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);

    QLocale::setDefault(QLocale(numbers));
    QCOMPARE(install(language), language);
    openWindow();
    QVERIFY(m_window->isRightToLeft());

    // Typed as an Arabic keyboard types them: characters that no key of Qt's list names.
    const auto type = [](const QString &text) {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
    };
    type(typed[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("AnzIngots"));
    type(typed[1]);
    QTest::mouseClick(control<QPushButton>("Berechnen"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("KostenAusgabe")->text(), shown[0]);
    QTest::mouseClick(control<QPushButton>("add"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("gkosten")->text(), shown[1]);
    QTest::mouseClick(control<QPushButton>("add"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("gkosten")->text(), shown[2]);
}

// Where Qt's translations have no file for a language (Debian 12's have no Swedish), the
// program's own file gives the few of Qt's words that the window shows.
void TestLanguages::qtWordsWhereQtHasNone()
{
    const QTemporaryDir noQtTranslations;
    QCOMPARE(install(u"sv"_s, {noQtTranslations.path()}), u"sv"_s);
    openWindow();
    QCOMPARE(contextMenuWords(),
             (QStringList{u"&Ångra"_s, u"&Gör om"_s, u"Klipp u&t"_s, u"&Kopiera"_s,
                          u"Klistra &in"_s, u"Ta bort"_s, u"Markera allt"_s}));
}

// A damaged file of Qt's costs only Qt's words: the program's own are there, and it works.
void TestLanguages::damagedQtTranslation()
{
    const QTemporaryDir folder;
    QFile damaged(folder.filePath(u"qtbase_fr.qm"_s));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("<\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd"
                  "damaged");
    damaged.close();

    QCOMPARE(install(u"fr"_s, {folder.path()}), u"fr"_s);
    openWindow();
    QCOMPARE(control<QPushButton>("clear")->text(), u"Réinitialiser"_s);
    QCOMPARE(contextMenuWords().first(), u"&Undo"_s);
    control<QLineEdit>("gkosten")->setText(u"abc"_s);
    QCOMPARE(messageBoxAfterClicking("add"),
             (QStringList{u"Erreur"_s, u"Le coût total n’est pas un nombre valide."_s, u"OK"_s}));
}

// Whether a caption drawn as the styles draw it, centred in the room its control leaves for
// text, puts all its ink inside that room's width, the control's height and the window: what
// lies beyond is cut off.
bool TestLanguages::drawnWhole(const QWidget *control) const
{
    const QRect room = textRoom(control);
    const QRect shown = QRect(room.left(), 0, room.width(), control->height())
                        & QRect(control->mapFrom(m_window.get(), QPoint()), m_window->size());
    const QRect canvas =
        room.adjusted(-room.height(), -room.height(), room.height(), room.height());
    QImage image(canvas.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-canvas.topLeft());
    painter.setFont(control->font());
    painter.drawText(room, Qt::AlignCenter | Qt::TextDontClip,
                     control->property("text").toString());
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) && !shown.contains(canvas.topLeft() + QPoint(x, y)))
                return false;
        }
    }
    return true;
}

// The right-click menu of the price box: its words, without the shortcuts Qt writes after them.
QStringList TestLanguages::contextMenuWords()
{
    const std::unique_ptr<QMenu> menu(control<QLineEdit>("GPIngot")->createStandardContextMenu());
    QStringList words;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            words.append(action->text().section(u'\t', 0, 0));
    }
    return words;
}

// The title, words and button of the box a click opens; the box is closed again.
QStringList TestLanguages::messageBoxAfterClicking(const char *button)
{
    QStringList seen;
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = {box->windowTitle(), box->text(), box->button(QMessageBox::Ok)->text()};
            box->button(QMessageBox::Ok)->click();
        }
    });
    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    return seen;
}

QTEST_MAIN(TestLanguages)
#include "tst_Languages.moc"
