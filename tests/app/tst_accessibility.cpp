/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "app/startup.h"
#include "support/dialogdriver.h"
#include "support/guitest.h"
#include "ui/controls.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using guitest::child;
using kanjiaid::ui::ClickableLabel;
using kanjiaid::ui::ValueLabel;

// Both windows as a screen reader and a keyboard user meet them.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test starts from a fresh application in English, so the English button texts that
    // everyButtonWorksFromTheKeyboard skips by are the ones shown.
    void init();
    void cleanup();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void valueLabelsReadWhatTheyShow_data();
    void valueLabelsReadWhatTheyShow();
    void pressingACellDoesWhatAClickDoes_data();
    void pressingACellDoesWhatAClickDoes();
    void everyButtonWorksFromTheKeyboard_data();
    void everyButtonWorksFromTheKeyboard();
    void noTextLeftInEnglish_data();
    void noTextLeftInEnglish();

private:
    // For "Form2", clicks Command10 on the main window and then looks the new window up among the
    // top-level widgets by its object name; any other name gives the main window itself.
    QWidget *window(const QString &name);
    QMap<QString, QString> readableTexts(const QString &scene);

    // Owns the main window. A test that restarts the application resets it first, so the old
    // window is destroyed before startApplication makes a new one.
    std::unique_ptr<QWidget> m_main;
};

void TestAccessibility::init()
{
    guitest::useLanguage(u"en"_s);
    m_main.reset(startApplication());
}

void TestAccessibility::cleanup()
{
    m_main.reset();
    // Destroying the main window must take every other top-level window with it, so Form2 and any
    // dialog a test opened must not outlive it.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QWidget *TestAccessibility::window(const QString &name)
{
    if (name == u"Form2"_s) {
        child<QPushButton>(m_main.get(), u"Command10"_s)->click();
        return guitest::topLevel(u"Form2"_s);
    }
    return m_main.get();
}

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("dictionary window") << u"Form1"_s;
    QTest::newRow("expression window") << u"Form2"_s;
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    QWidget *top = this->window(window);
    QVERIFY(top);
    // Only nodes with these roles must carry a name. Nodes with other roles, such as the window
    // itself, are walked through but not checked.
    const QList<QAccessible::Role> controls = {
        QAccessible::StaticText,
        QAccessible::PushButton,
        QAccessible::CheckBox,
        QAccessible::EditableText,
        QAccessible::MenuItem,
        QAccessible::Grouping,
    };
    int named = 0;
    // Breadth-first walk of the accessibility tree. Children are queued before the role test, so a
    // node whose role is not checked still has its descendants visited.
    QList<QAccessibleInterface *> pending = { QAccessible::queryAccessibleInterface(top) };
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeFirst();
        QVERIFY(node && node->isValid());
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
        if (!controls.contains(node->role()))
            continue;
        const QString name = node->text(QAccessible::Name);
        QObject *object = node->object();
        // On failure the message names the object behind the node, or "?" when the interface has
        // no QObject.
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(object ? object->objectName() : u"?"_s));
        ++named;
    }
    // The floor keeps the test from passing on a tree that lost controls: at least 29 named
    // controls in Form1 and 90 in Form2, even if every control that remains is named.
    QVERIFY(named >= (window == u"Form1"_s ? 29 : 90));
}

namespace {

QString interfaceText(QWidget *widget)
{
    // Reads the whole text through the text interface, from 0 to characterCount. A widget without
    // one reads as a marker string that no expected value matches.
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    return text ? text->text(0, text->characterCount()) : u"(no text interface)"_s;
}

} // namespace

// A value label keeps its name and reads what it shows, nothing while it is
// hidden. (That a change is announced, Qt passes on only to a listening
// screen reader: tst_announcements records it in-process, and the
// real-window walk hears it over AT-SPI.)
void TestAccessibility::valueLabelsReadWhatTheyShow_data()
{
    // step names the actions to perform, label the one ValueLabel checked at the end, and reads
    // what its text interface must return; an empty string stands for a label that is hidden.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("label"); // one value label and what it must read after the step
    QTest::addColumn<QString>("reads");
    QTest::newRow("search") << u"search bright"_s << u"Label1"_s << u"明"_s;
    QTest::newRow("readings hidden") << u"search bright"_s << u"Label3"_s << QString();
    QTest::newRow("readings shown") << u"show details"_s << u"Label3"_s << u"mei/myou"_s;
    // The expected text is compared exactly, so its leading space is part of it.
    QTest::newRow("browsed record") << u"browse up"_s << u"Label15"_s << u" 1"_s;
    QTest::newRow("analyser cell") << u"run expression"_s << u"Label2(1)"_s << u"日"_s;
    QTest::newRow("analyser answer")
        << u"press cell"_s << u"Label1"_s << u"akarui; mei/myou; bright"_s;
    QTest::newRow("conjugated form") << u"conjugate"_s << u"Label6"_s << u"tabemasu"_s;
}

void TestAccessibility::valueLabelsReadWhatTheyShow()
{
    QFETCH(QString, step);
    QFETCH(QString, label);
    QFETCH(QString, reads);
    // "search bright", "show details" and "browse up" run in Form1; every other step opens Form2
    // and runs there.
    const bool expression
        = !step.contains(u"search"_s) && step != u"show details"_s && step != u"browse up"_s;
    QWidget *top = window(expression ? u"Form2"_s : u"Form1"_s);
    const auto values = top->findChildren<ValueLabel *>();
    // Lower bounds on the label count: a window that found almost no value labels would otherwise
    // pass the loop below without checking anything.
    QVERIFY(values.size() >= (expression ? 71 : 7));
    // Names are recorded before the step, so the check afterwards shows that the step left every
    // label's accessible name unchanged.
    QHash<QObject *, QString> names;
    for (ValueLabel *value : values)
        names.insert(value, value->accessibleName());

    const auto click
        = [top](const char *name) { child<QPushButton>(top, QString::fromLatin1(name))->click(); };
    if (step == u"search bright"_s) {
        child<QLineEdit>(top, u"Text1"_s)->setText(u"bright"_s);
        click("Command2");
    } else if (step == u"show details"_s) {
        child<QLineEdit>(top, u"Text1"_s)->setText(u"bright"_s);
        click("Command2");
        click("Command4");
    } else if (step == u"browse up"_s) {
        click("Command7");
    } else {
        // Every Form2 step first runs Command1 on a three-character text. "press cell" then
        // presses Label2(2) through its accessibility action, not a click. "conjugate" enters a
        // verb in Text2 and presses Command4.
        child<QPlainTextEdit>(top, u"Text1"_s)->setPlainText(u"今日明"_s);
        click("Command1");
        if (step == u"press cell"_s) {
            QAccessible::queryAccessibleInterface(child<QWidget>(top, u"Label2(2)"_s))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        } else if (step == u"conjugate"_s) {
            child<QLineEdit>(top, u"Text2"_s)->setText(u"taberu"_s);
            click("Command4");
        }
    }
    for (ValueLabel *value : values) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(value);
        const QByteArray where = value->objectName().toLatin1();
        QCOMPARE(node->text(QAccessible::Name), names.value(value));
        QVERIFY2(!names.value(value).isEmpty(), where);
        // A label hidden within top must read empty, even while its text property holds a value. A
        // visible label reads exactly its text.
        QCOMPARE(interfaceText(value), value->isVisibleTo(top) ? value->text() : QString());
    }
    QCOMPARE(interfaceText(child<QWidget>(top, label)), reads);
}

// The press action a screen reader offers on an analyser cell: the same
// lookup, answer and highlight as a click, and the focus where it was.
void TestAccessibility::pressingACellDoesWhatAClickDoes_data()
{
    QTest::addColumn<int>("cell");
    QTest::newRow("a kanji the dictionary has") << 2;
    QTest::newRow("a character it lacks") << 1;
    QTest::newRow("an empty cell") << 30;
}

void TestAccessibility::pressingACellDoesWhatAClickDoes()
{
    QFETCH(int, cell);
    // states[0] comes from a mouse click and states[1] from the press action. Each holds Label1's
    // text, the focused widget's name, then each cell's background colour, with " filled" added
    // when the cell fills its background.
    QStringList states[2];
    for (const bool press : { false, true }) {
        // The application is restarted for each way of activating the cell, so a highlight left by
        // the click cannot carry into the press run.
        m_main.reset();
        m_main.reset(startApplication());
        QWidget *form2 = window(u"Form2"_s);
        child<QPlainTextEdit>(form2, u"Text1"_s)->setPlainText(u"今x明"_s);
        child<QPushButton>(form2, u"Command1"_s)->click();
        auto *target = child<ClickableLabel>(form2, u"Label2(%1)"_s.arg(cell));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(target);
        // The press action must be the first action name the cell offers.
        QCOMPARE(node->actionInterface()->actionNames().value(0),
            QAccessibleActionInterface::pressAction());
        if (press)
            node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        else
            QTest::mouseClick(target, Qt::LeftButton);
        QStringList &state = states[press ? 1 : 0];
        state << child<QLabel>(form2, u"Label1"_s)->text() << form2->focusWidget()->objectName();
        for (const ClickableLabel *each : form2->findChildren<ClickableLabel *>()) {
            // Cells never take focus, so the recorded focus widget must be the same whichever way
            // the cell was activated.
            QCOMPARE(each->focusPolicy(), Qt::NoFocus);
            state << each->palette().color(QPalette::Window).name()
                    + (each->autoFillBackground() ? u" filled"_s : QString());
        }
    }
    // Label1 must show something after the click, so equal states cannot come from two runs that
    // both did nothing, even for the empty cell.
    QVERIFY(!states[0].first().isEmpty());
    QCOMPARE(states[1], states[0]);
}

void TestAccessibility::everyButtonWorksFromTheKeyboard_data()
{
    // Reuses the window column and both rows.
    everyControlHasAName_data(); // the same two windows
}

void TestAccessibility::everyButtonWorksFromTheKeyboard()
{
    QFETCH(QString, window);
    QWidget *top = this->window(window);
    QVERIFY(top);
    // Every visible button is in the Tab chain and Space presses it.
    QSet<QWidget *> reached;
    // Starts at the window's focus widget and follows nextInFocusChain 100 times, collecting each
    // widget that accepts Tab focus. A button that needs more than a hundred steps to reach is
    // reported as missing from the chain.
    QWidget *at = top->focusWidget();
    QVERIFY(at);
    for (int i = 0; i < 100; ++i, at = at->nextInFocusChain()) {
        if ((at->focusPolicy() & Qt::TabFocus) != 0)
            reached << at;
    }
    // After each press, answer() is called so that a button that opens a dialog does not hold up
    // the loop.
    DialogDriver dialogs; // searching and browsing answer with dialogs
    const auto buttons = top->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        // Hidden buttons are neither expected in the chain nor pressed.
        if (button->isHidden())
            continue;
        QVERIFY2(reached.contains(button), qPrintable(button->objectName()));
        // Leaving the window is not pressed: it would end this test's window.
        if (button->text() == u"Exit"_s || button->text() == u"Check Expression"_s
            || button->text() == u"Back to Main"_s)
            continue;
        QSignalSpy pressed(button, &QPushButton::clicked);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        dialogs.answer();
        // Space on a focused push button must emit clicked exactly once; zero or two both fail,
        // with the button's object name.
        QVERIFY2(pressed.size() == 1, qPrintable(button->objectName()));
    }
}

namespace {

// Every text a person can read in the window, each under a key that names
// where it stands, the same in every language. A value label's text is a
// record's, not the program's, and a text box's is the student's.
void addReadableTexts(QMap<QString, QString> &texts, QWidget *top)
{
    // top is prepended so the window's own title and names are collected too. The index i is part
    // of each key, so two objects of the same name do not overwrite each other; the keys match
    // between languages only while the order of the children does.
    QList<QObject *> objects = top->findChildren<QObject *>();
    objects.prepend(top);
    for (qsizetype i = 0; i < objects.size(); ++i) {
        QObject *object = objects.at(i);
        const auto add = [&](const QString &what, const QString &text) {
            // Empty texts are not stored, so an unset tooltip or name neither counts as
            // untranslated nor adds a key.
            if (!text.isEmpty()) {
                texts.insert(
                    u"%1 %2 %3 %4"_s.arg(top->objectName()).arg(i).arg(object->objectName(), what),
                    text);
            }
        };
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            if (widget->isWindow())
                add(u"windowTitle"_s, widget->windowTitle());
            add(u"toolTip"_s, widget->toolTip());
#if QT_CONFIG(whatsthis) // a Qt built without it (for Windows, the web) has no such text
            add(u"whatsThis"_s, widget->whatsThis());
#endif
            add(u"accessibleName"_s, widget->accessibleName());
            add(u"accessibleDescription"_s, widget->accessibleDescription());
        }
        if (auto *button = qobject_cast<QAbstractButton *>(object))
            add(u"text"_s, button->text());
        // A label with an accessible name has only that name collected, not its text.
        if (auto *label = qobject_cast<QLabel *>(object);
            label && label->accessibleName().isEmpty())
            add(u"text"_s, label->text());
        if (auto *group = qobject_cast<QGroupBox *>(object))
            add(u"title"_s, group->title());
        if (auto *action = qobject_cast<QAction *>(object))
            add(u"text"_s, action->text());
        // The standard context menu of each line edit and plain text edit is built, read and then
        // deleted at the end of the iteration, so its entries are checked for translation too.
        std::unique_ptr<QMenu> menu;
        if (auto *line = qobject_cast<QLineEdit *>(object)) {
            add(u"placeholderText"_s, line->placeholderText());
            menu.reset(line->createStandardContextMenu());
        } else if (auto *edit = qobject_cast<QPlainTextEdit *>(object)) {
            add(u"placeholderText"_s, edit->placeholderText());
            menu.reset(edit->createStandardContextMenu());
        }
        if (menu) {
            const auto entries = menu->actions();
            for (qsizetype entry = 0; entry < entries.size(); ++entry)
                add(u"menu entry %1"_s.arg(entry), entries.at(entry)->text());
        }
    }
}

} // namespace

// What each scene shows a person: its windows and the dialogs it opens.
QMap<QString, QString> TestAccessibility::readableTexts(const QString &scene)
{
    // Each scene drives the application into a state and collects the texts of a window where it
    // has one. It then adds the title, text and button texts of every dialog the driver saw.
    QMap<QString, QString> texts;
    DialogDriver dialogs;
    const auto click = [this, &dialogs](const char *name) {
        child<QPushButton>(m_main.get(), QString::fromLatin1(name))->click();
        dialogs.answer();
    };
    if (scene == u"dictionary window"_s) {
        addReadableTexts(texts, m_main.get());
    } else if (scene == u"Japanese to English"_s) {
        click("Command6");
        addReadableTexts(texts, m_main.get());
    } else if (scene == u"expression window"_s) {
        QWidget *form2 = window(u"Form2"_s);
        // The 61 characters make RUN first answer with a message, which answer() closes. Label2(0)
        // is then clicked so the texts that a cell click brings up are collected too.
        child<QPlainTextEdit>(form2, u"Text1"_s)->setPlainText(QString(61, u'x'));
        child<QPushButton>(form2, u"Command1"_s)->click(); // RUN: too long, then the grid
        dialogs.answer();
        QTest::mouseClick(child<QLabel>(form2, u"Label2(0)"_s), Qt::LeftButton);
        addReadableTexts(texts, form2);
    } else if (scene == u"help text"_s) {
        m_main->findChild<QAction *>(u"Help"_s)->trigger();
        dialogs.answer();
    } else if (scene == u"word not found"_s) {
        child<QLineEdit>(m_main.get(), u"Text1"_s)->setText(u"no such word"_s);
        click("Command2");
    } else if (scene == u"browsing past either end"_s) {
        dialogs.reply(u"320"_s); // from the first record to the last
        click("Command8");
        dialogs.reply(u"999"_s); // past the last: a message
        click("Command7");
    } else if (scene == u"sound file"_s) {
        click("Command3");
    }
    // Dialog keys use the dialog's kind and position, not its text, so the English and Indonesian
    // runs give the same keys.
    for (qsizetype i = 0; i < dialogs.seen().size(); ++i) {
        const DialogDriver::Seen &seen = dialogs.seen().at(i);
        const QString where = u"%1 %2 "_s.arg(seen.kind).arg(i);
        texts.insert(where + u"title"_s, seen.title);
        texts.insert(where + u"text"_s, seen.text);
        for (qsizetype b = 0; b < seen.buttonTexts.size(); ++b)
            texts.insert(where + u"button "_s + QString::number(b), seen.buttonTexts.at(b));
    }
    return texts;
}

// A text written without the translation system reads the same in
// Indonesian as in English; only these words are the same in both.
void TestAccessibility::noTextLeftInEnglish_data()
{
    QTest::addColumn<QString>("scene");
    for (const char *scene : { "dictionary window", "Japanese to English", "expression window",
             "help text", "word not found", "browsing past either end", "sound file" })
        QTest::newRow(scene) << QString::fromLatin1(scene);
}

void TestAccessibility::noTextLeftInEnglish()
{
    QFETCH(QString, scene);
    const QStringList shared
        = { u"JLPT"_s, u"Kanji"_s, u"Onyomi"_s, u"Kunyomi"_s, u"OK"_s, u"&OK"_s };
    QMap<QString, QString> texts[2];
    // For each language the old window is destroyed before the language changes, and a new
    // application is started under it.
    for (int language = 0; language < 2; ++language) {
        m_main.reset();
        guitest::useLanguage(language == 0 ? u"en"_s : u"id"_s);
        m_main.reset(startApplication());
        texts[language] = readableTexts(scene);
    }
    const auto &[english, indonesian] = texts;
    QVERIFY(!english.isEmpty());
    // Both languages must give the same keys. A scene that shows another dialog or a different set
    // of widgets in Indonesian fails here, before any text is compared.
    QCOMPARE(indonesian.keys(), english.keys());
    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // A text counts as untranslated when it is identical in both runs and not in shared. For
        // example, a tooltip that reads "Search" in both is reported as its key, then ": Search".
        if (indonesian.value(it.key()) == it.value() && !shared.contains(it.value()))
            untranslated << it.key() + u": "_s + it.value();
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
