/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

// Click handlers and the core scans, timed by QtTest.
#include "app/startup.h"
#include "dictionary/form1.h"
#include "dictionary/wordsearch.h"
#include "expression/conjugator.h"
#include "expression/form2.h"
#include "store/kanjitable.h"
#include "support/guitest.h"
#include "writing/kanjifinder.h"
#include "writing/noisyhand.h"
#include "writing/strokejudge.h"
#include "writing/writingresources.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kanjiaid;
using namespace Qt::StringLiterals;
using guitest::child;

// Times the dictionary and expression windows' click handlers, plus the record search, the
// conjugator and the handwriting scans, under QtTest. QtTest calls init before each test function
// and cleanup after it, so every test starts from a freshly built dictionary window in English and
// leaves none behind. Tests that need the expression window reach it the way a user does, by
// clicking the dictionary's Check Expression button and then finding the top-level widget named
// Form2. Most tests do their setup outside QBENCHMARK, so only the repeated click or call is
// timed. Two tests run their own timed loops and report through qInfo instead.
class BenchHandlers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void searchMissFullScan();
    void searchHitHandler();
    void browseStep();
    void firstShowOfExpressionWindow();
    void runSixtyCharacters();
    void labelClick();
    void conjugatorAllTicked();
    void conjugatorThroughput();
    void judgeStroke_data();
    void judgeStroke();
    void findByDrawing();

private:
    // Clicks the dictionary's Check Expression button (Command10) and returns the top-level widget
    // named Form2, or null when none is found or the cast fails.
    Form2 *openForm2();

    // Owns the window that startApplication returns; reset destroys the previous window before the
    // test holds the next one.
    std::unique_ptr<QWidget> m_window;
};

void BenchHandlers::init()
{
    // The language is set before the window is built, because Form1 translates its captions as it
    // creates them.
    guitest::useLanguage(u"en"_s);
    m_window.reset(startApplication());
}

void BenchHandlers::cleanup()
{
    m_window.reset();
}

Form2 *BenchHandlers::openForm2()
{
    child<QPushButton>(m_window.get(), u"Command10"_s)->click();
    return qobject_cast<Form2 *>(guitest::topLevel(u"Form2"_s));
}

// findRecord answers 0 when no record matches, which is how Command2_Click tells a miss, so the
// padded unmatched word times the miss path.
void BenchHandlers::searchMissFullScan()
{
    // The handler would then open its message box; the scan is what it does first.
    QBENCHMARK {
        const int row = findRecord(KanjiData(), RecordCount(), EnglishColumn, u"  Not A Word  "_s);
        QCOMPARE(row, 0);
    }
}

void BenchHandlers::searchHitHandler()
{
    // The word is typed once, outside the timing, so each timed click searches for the same text.
    child<QLineEdit>(m_window.get(), u"Text1"_s)->setText(u"day; sun"_s);
    auto *search = child<QPushButton>(m_window.get(), u"Command2"_s);
    QBENCHMARK {
        search->click();
    }
}

void BenchHandlers::browseStep()
{
    auto *up = child<QPushButton>(m_window.get(), u"Command7"_s);
    auto *down = child<QPushButton>(m_window.get(), u"Command8"_s);
    // The first Browse Up moves CurrentRecord from 0 to 1, so the timed pair steps between records
    // 1 and 2 and never reaches an end that would open the record-number prompt.
    up->click();
    QBENCHMARK {
        up->click();
        down->click();
    }
}

void BenchHandlers::firstShowOfExpressionWindow()
{
    // Click to painted window, from a new dictionary window each time; the
    // process, and the fonts it has loaded, stay (startprobe times a fresh one).
    constexpr int rounds = 30;
    QList<qint64> times;
    for (int i = 0; i < rounds; ++i) {
        m_window.reset(startApplication());
        // Waiting until the dictionary window is exposed keeps its own first paint out of the
        // timed span.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QElapsedTimer clock;
        clock.start();
        Form2 *form2 = openForm2();
        QVERIFY(form2);
        form2->repaint(); // returns once painted
        times << clock.nsecsElapsed();
    }
    // Once sorted, with 30 rounds the median is element 15, and the first and last entries are the
    // fastest and slowest; dividing nanoseconds by 1e6 gives milliseconds.
    std::sort(times.begin(), times.end());
    qInfo("first show of the expression window: median %.3f ms, range %.3f to %.3f ms",
        times.at(rounds / 2) / 1e6, times.first() / 1e6, times.last() / 1e6);
}

void BenchHandlers::runSixtyCharacters()
{
    Form2 *form2 = openForm2();
    // The sentence is 13 characters long, five copies make 65, and left(60) cuts them to exactly
    // sixty.
    child<QPlainTextEdit>(form2, u"Text1"_s)
        ->setPlainText(u"明日は日本語を勉強します。"_s.repeated(5).left(60));
    auto *run = child<QPushButton>(form2, u"Command1"_s);
    QBENCHMARK {
        run->click();
    }
}

void BenchHandlers::labelClick()
{
    Form2 *form2 = openForm2();
    child<QPlainTextEdit>(form2, u"Text1"_s)->setPlainText(u"日本"_s);
    // The text is run once outside the timing, so only the click on the first result label is
    // measured.
    child<QPushButton>(form2, u"Command1"_s)->click();
    auto *cell = child<QLabel>(form2, u"Label2(0)"_s);
    QBENCHMARK {
        QTest::mouseClick(cell, Qt::LeftButton);
    }
}

void BenchHandlers::conjugatorAllTicked()
{
    Form2 *form2 = openForm2();
    child<QLineEdit>(form2, u"Text2"_s)->setText(u"kaeru"_s);
    auto *run = child<QPushButton>(form2, u"Command4"_s);
    QBENCHMARK {
        run->click();
    }
}

void BenchHandlers::conjugatorThroughput()
{
    const QStringList verbs
        = u"taberu miru kaeru hairu toru kau kaku oyogu hanasu matsu shinu "
          "asobu yomu kuru suru iku aru benkyousuru okiru shaberu"_s.split(u' ');
    // 20 verbs times 20000 rounds gives 400,000 calls to conjugateAll.
    constexpr int rounds = 20000;
    QElapsedTimer clock;
    clock.start();
    qsizetype letters = 0;
    for (int i = 0; i < rounds; ++i) {
        for (const QString &verb : verbs)
            letters += conjugateAll(verb)[static_cast<std::size_t>(VerbForm::Causative)].size();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    QVERIFY(letters > 0);
    // The rate is the number of calls over the seconds taken: 400,000 calls in 0.5 s would read
    // 800,000 verbs per second.
    qInfo("conjugator: %.0f verbs per second, all ten forms (%lld verbs in %.3f s)",
        rounds * verbs.size() / seconds, static_cast<long long>(rounds * verbs.size()), seconds);
}

// A stroke judged against the kanji of the records with the most strokes
// (験, 18), at its middle: accepted, and refused (which also tries every
// later stroke).
void BenchHandlers::judgeStroke_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("accepted") << false;
    QTest::newRow("refused") << true;
}

void BenchHandlers::judgeStroke()
{
    QFETCH(bool, refused);
    loadWritingResources(this, [](bool) { });
    const QList<KanjiWriting> &entries = writingData().entries();
    QVERIFY(!entries.isEmpty());
    // max_element keeps the first of several equal maxima, so a tie goes to the earliest entry.
    const KanjiWriting &longest = *std::max_element(
        entries.begin(), entries.end(), [](const KanjiWriting &a, const KanjiWriting &b) {
            return a.strokes.size() < b.strokes.size();
        });
    StrokeJudge judge(longest.strokes, { 0, 0, 1, 1 });
    // For 18 strokes, middle is 9: strokes 0 to 8 are fed in beforehand, and stroke 9 is the one
    // timed.
    const qsizetype middle = longest.strokes.size() / 2;
    for (qsizetype i = 0; i < middle; ++i)
        judge.judge(test::inSquare(longest.strokes[i]));
    QList<QPointF> stroke = test::inSquare(longest.strokes[middle]);
    if (refused)
        std::reverse(stroke.begin(), stroke.end());
    // The verdict is compared on every iteration, so if it changes at any point the benchmark
    // fails.
    QBENCHMARK {
        QCOMPARE(judge.assess(stroke) == StrokeVerdict::Accepted, !refused);
    }
}

// The five closest of the records' kanji to a whole drawing of one of 12 strokes.
void BenchHandlers::findByDrawing()
{
    loadWritingResources(this, [](bool) { });
    const QList<KanjiWriting> &entries = writingData().entries();
    // The first entry with exactly 12 strokes is used as the drawing, so the closest match must be
    // that entry itself, compared by address.
    const auto drawn = std::find_if(entries.begin(), entries.end(),
        [](const KanjiWriting &entry) { return entry.strokes.size() == 12; });
    QVERIFY(drawn != entries.end());
    QBENCHMARK {
        QCOMPARE(findKanji(entries, drawn->strokes, 5).front().entry, &*drawn);
    }
}

QTEST_MAIN(BenchHandlers)
#include "bench_handlers.moc"
