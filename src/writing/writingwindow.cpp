/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "writing/writingwindow.h"

#include "store/kanjitable.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "writing/kanjifinder.h"
#include "writing/writingpad.h"
#include "writing/writingresources.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace kanjiaid {

namespace {

// The pad's square, on which the judge measures: its own units.
const QRectF UnitSquare(0, 0, 1, 1);

// After this many refused tries at one stroke, the pad shows where it starts.
constexpr int MissesBeforeHint = 3;

// Used both as the number of candidate buttons and as the limit given to the search.
constexpr int CandidateCount = 5;

// The stroke order drawn to fill its label, whatever size the window is:
// the numbers in it are legible from about 100 pt.
class DiagramLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The face's pixel size is 92% of the label's shorter side, so a 150 by 200 label draws it
        // at 138 pixels. With the Ignored size policy, the larger font does not make the label
        // grow.
        const QSize size = event->size();
        setFont(strokeOrderFont(static_cast<int>(std::min(size.width(), size.height()) * 0.92)));
        QLabel::resizeEvent(event);
    }
};

// The translation context keeps these region words apart from the same words used for headings,
// such as "right".
QString regionName(Region region)
{
    switch (region) {
    case Region::TopLeft:
        return WritingWindow::tr("top left", "where a stroke starts");
    case Region::Top:
        return WritingWindow::tr("top", "where a stroke starts");
    case Region::TopRight:
        return WritingWindow::tr("top right", "where a stroke starts");
    case Region::Left:
        return WritingWindow::tr("left", "where a stroke starts");
    case Region::Centre:
        return WritingWindow::tr("middle", "where a stroke starts");
    case Region::Right:
        return WritingWindow::tr("right", "where a stroke starts");
    case Region::BottomLeft:
        return WritingWindow::tr("bottom left", "where a stroke starts");
    case Region::Bottom:
        return WritingWindow::tr("bottom", "where a stroke starts");
    case Region::BottomRight:
        return WritingWindow::tr("bottom right", "where a stroke starts");
    }
    return {};
}

QString headingName(Heading heading)
{
    switch (heading) {
    case Heading::Right:
        return WritingWindow::tr("right", "the way a stroke goes");
    case Heading::DownRight:
        return WritingWindow::tr("down and to the right", "the way a stroke goes");
    case Heading::Down:
        return WritingWindow::tr("down", "the way a stroke goes");
    case Heading::DownLeft:
        return WritingWindow::tr("down and to the left", "the way a stroke goes");
    case Heading::Left:
        return WritingWindow::tr("left", "the way a stroke goes");
    case Heading::UpLeft:
        return WritingWindow::tr("up and to the left", "the way a stroke goes");
    case Heading::Up:
        return WritingWindow::tr("up", "the way a stroke goes");
    case Heading::UpRight:
        return WritingWindow::tr("up and to the right", "the way a stroke goes");
    // A dot has no heading and so no name; strokeInWords words a dot by its place alone and never
    // asks for one.
    case Heading::Dot:
        break;
    }
    return {};
}

} // namespace

WritingWindow::WritingWindow(const QString &applicationTitle, QWidget *parent)
    : QWidget(parent)
    , m_title(applicationTitle)
{
    setObjectName(QStringLiteral("WritingWindow"));
    setWindowTitle(tr("Velmora University: Kanji Writing Practice"));
    // The controls must exist before loading starts, because where the data is built in, the
    // callback runs inside loadWritingResources and writes to the feedback. Passing this as the
    // context keeps the callback from running once the window is gone.
    createControls();
    setFeedback(tr("Loading the stroke order…"));
    loadWritingResources(this, [this](bool loaded) { resourcesLoaded(loaded); });
}

WritingWindow::~WritingWindow() = default;

void WritingWindow::createControls()
{
    ui::styleWindow(this);
    // Larger than the two fixed windows' font: this window lays itself out.
    QFont font = ui::interfaceFont();
    font.setPointSizeF(10);
    setFont(font);

    m_diagram = new DiagramLabel(this);
    m_diagram->setObjectName(QStringLiteral("diagram"));
    m_diagram->setTextFormat(Qt::PlainText);
    m_diagram->setAlignment(Qt::AlignCenter);
    // The layout sizes the diagram freely, and the font then follows the label's size through
    // DiagramLabel's resizeEvent.
    m_diagram->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_diagram->setMinimumSize(150, 150);
    ui::setLabelBackground(m_diagram, Qt::white);
    m_diagram->setAccessibleName(tr("Stroke order"));

    // japanese switches a value to the 12-point Japanese font; the kanji's own label is then given
    // 36 points instead.
    const auto value = [this](const char *name, const QString &spoken, bool japanese = false) {
        auto *label = ui::makeValueLabel(this, QString::fromLatin1(name), spoken, {});
        if (japanese)
            label->setFont(ui::japaneseFont(12));
        return label;
    };
    m_kanji = value("kanji", tr("Kanji"));
    m_kanji->setFont(ui::japaneseFont(36));
    m_kunyomi = value("kunyomi", tr("Kunyomi"), true);
    m_onyomi = value("onyomi", tr("Onyomi"), true);
    m_meaning = value("meaning", tr("Meaning"), true);
    m_indonesian = value("indonesian", tr("Indonesian word"), true);
    m_facts = value("facts", tr("Facts"));

    // Captions beside their values (a grid: a browser's program carries no
    // form layout of Qt's).
    auto *details = new QGridLayout;
    details->setColumnStretch(1, 1);
    details->addWidget(m_kanji, 0, 0, 1, 2);
    const auto row = [this, details](const char *name, const QString &caption, QLabel *shown) {
        QLabel *label = ui::makeLabel(this, QString::fromLatin1(name), caption, {});
        label->setBuddy(shown);
        // rowCount grows with each row added, so every call lands one row lower; the kanji fills
        // row 0, so Kunyomi goes in row 1.
        const int at = details->rowCount();
        details->addWidget(label, at, 0);
        details->addWidget(shown, at, 1);
    };
    row("kunyomiCaption", tr("Kunyomi:"), m_kunyomi);
    row("onyomiCaption", tr("Onyomi:"), m_onyomi);
    row("meaningCaption", tr("Meaning:"), m_meaning);
    row("indonesianCaption", tr("Indonesian:"), m_indonesian);
    details->addWidget(m_facts, details->rowCount(), 0, 1, 2);
    // The empty stretch row below the facts keeps the details at the top when the column is taller
    // than they are.
    details->setRowStretch(details->rowCount(), 1);

    auto *top = new QHBoxLayout;
    top->addWidget(m_diagram, 1);
    top->addLayout(details, 1);

    m_modes = new QButtonGroup(this);
    auto *modeRow = new QHBoxLayout;
    const std::array<std::pair<Mode, QString>, 3> modes { {
        { Mode::Write, tr("Write") },
        //: Writing over the stroke order, drawn faintly in the square
        { Mode::Trace, tr("Trace") },
        { Mode::Find, tr("Find by drawing") },
    } };
    // Each mode's enum value is also its button id, so idClicked can be cast straight back to a
    // Mode, and setMode can find the button to check.
    for (const auto &[mode, caption] : modes) {
        auto *button = new QRadioButton(caption, this);
        button->setObjectName(QStringLiteral("mode%1").arg(static_cast<int>(mode)));
        m_modes->addButton(button, static_cast<int>(mode));
        modeRow->addWidget(button);
    }
    modeRow->addStretch();
    // setChecked emits no idClicked, so setMode does not run here.
    m_modes->button(static_cast<int>(Mode::Write))->setChecked(true);

    m_pad = new WritingPad(this);
    m_pad->setObjectName(QStringLiteral("pad"));
    m_pad->setAccessibleName(tr("Writing square"));
    m_pad->setAccessibleDescription(tr("Write here with the mouse, a pen or a finger, one stroke"
                                       " at a time; each stroke is judged when it is finished"));

    m_feedback = value("feedback", tr("Feedback"));

    m_candidateRow = new QWidget(this);
    auto *candidates = new QHBoxLayout(m_candidateRow);
    candidates->setContentsMargins(0, 0, 0, 0);
    auto *closest = ui::makeLabel(m_candidateRow, QStringLiteral("closest"), tr("Closest:"), {});
    candidates->addWidget(closest);
    // Each button captures its own index, so the third always asks for m_found[2]. All start
    // hidden, and findStroke shows as many as it found.
    for (int i = 0; i < CandidateCount; ++i) {
        auto *button = new QPushButton(m_candidateRow);
        button->setObjectName(QStringLiteral("candidate%1").arg(i + 1));
        button->setFont(ui::japaneseFont(16));
        button->setAutoDefault(false);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { chooseCandidate(i); });
        candidates->addWidget(button);
        m_candidates[static_cast<std::size_t>(i)] = button;
    }
    candidates->addStretch();
    // Only Find mode shows the candidates, through setMode.
    m_candidateRow->hide();

    const auto button = [this](const char *name, const QString &caption) {
        auto *made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        return made;
    };
    m_describe = button("describe", tr("Describe the next stroke"));
    //: Starts writing the same kanji again
    m_again = button("again", tr("Again"));
    m_next = button("next", tr("Next kanji"));
    auto *help = button("help", tr("Help"));
    auto *close = button("close", tr("Close"));
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_again, 0, 0);
    buttons->addWidget(m_next, 0, 1);
    buttons->addWidget(m_describe, 0, 2);
    buttons->addWidget(help, 1, 0);
    buttons->addWidget(close, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 2);
    layout->addLayout(modeRow);
    layout->addWidget(m_pad, 5);
    layout->addWidget(m_feedback);
    layout->addWidget(m_candidateRow);
    layout->addLayout(buttons);

    QAction *escape
        = ui::addWindowShortcut(this, QStringLiteral("escape"), QKeySequence(Qt::Key_Escape));

    connect(m_modes, &QButtonGroup::idClicked, this,
        [this](int id) { setMode(static_cast<Mode>(id)); });
    connect(m_pad, &WritingPad::strokeWritten, this, &WritingWindow::writeStroke);
    connect(m_describe, &QPushButton::clicked, this, &WritingWindow::describeNextStroke);
    connect(m_again, &QPushButton::clicked, this, &WritingWindow::again);
    connect(m_next, &QPushButton::clicked, this, &WritingWindow::nextKanji);
    connect(help, &QPushButton::clicked, this, &WritingWindow::showHelp);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(escape, &QAction::triggered, this, &QWidget::close);

    resize(440, 700);
}

void WritingWindow::resourcesLoaded(bool loaded)
{
    // A failure leaves m_loaded false, so every action that needs the data does nothing. A record
    // asked for before loading was kept in m_row, and it is shown now.
    m_loaded = loaded;
    if (!loaded) {
        setFeedback(tr("The stroke order could not be loaded. Check the connection, then open"
                       " this window again."));
        return;
    }
    if (m_row > 0)
        showRecord(m_row);
}

QString WritingWindow::kanji() const
{
    return m_entry != nullptr ? m_entry->kanji : QString();
}

void WritingWindow::showRecord(int row)
{
    // Rows count from 1, and an m_row of 0 means no record has been shown yet.
    if (row < 1 || row > RecordCount())
        return;
    if (!m_loaded) {
        m_row = row; // taught once the data is there
        return;
    }
    const KanjiWriting *entry = writingData().find(KanjiData()(row, KanjiColumn));
    // A kanji with no writing entry leaves the window on its previous kanji, with the row and
    // judge unchanged.
    if (entry == nullptr)
        return;
    m_row = row;
    m_entry = entry;
    // A new judge for this kanji's strokes, measured in the unit square: the same units the pad
    // reports points in.
    m_judge = std::make_unique<StrokeJudge>(entry->strokes, UnitSquare);
    showFacts();
    start();
}

void WritingWindow::showFacts()
{
    const KanjiTable &table = KanjiData();
    const QString &kanji = m_entry->kanji;
    m_diagram->setText(kanji);
    m_diagram->setAccessibleDescription(
        tr("%1 drawn with its %n stroke(s) numbered in writing order", nullptr,
            static_cast<int>(m_entry->strokes.size()))
            .arg(kanji));
    m_kanji->setValue(kanji);
    m_kunyomi->setValue(table(m_row, KunyomiColumn));
    m_onyomi->setValue(table(m_row, OnyomiColumn));
    m_meaning->setValue(table(m_row, EnglishColumn));
    m_indonesian->setValue(table(m_row, IndonesianColumn));

    QStringList facts { tr("%n stroke(s)", nullptr, m_entry->strokeCount),
        //: The classical (Kangxi) radical: its number, then its form
        tr("radical %1 %2").arg(m_entry->radical).arg(m_entry->radicalForm) };
    // Grades 1 to 6 are named, and 8 is the secondary-school grade. 0 and any other value count as
    // not taught at school.
    if (m_entry->grade >= 1 && m_entry->grade <= 6)
        facts << tr("school grade %1").arg(m_entry->grade);
    else if (m_entry->grade == 8)
        facts << tr("taught in secondary school");
    else
        facts << tr("not taught at school");
    if (m_entry->frequency > 0)
        //: Its rank among the 2,500 kanji most used in newspapers
        facts << tr("frequency rank %1").arg(m_entry->frequency);
    else
        facts << tr("not among the 2,500 most used");
    m_facts->setValue(facts.join(tr(", ", "between facts")));
}

void WritingWindow::start()
{
    // Everything written is cleared and the judge restarted, while the kanji and the mode are
    // kept.
    m_pad->clear();
    m_drawn.clear();
    m_found.clear();
    for (QPushButton *button : m_candidates)
        button->hide();
    if (m_judge)
        m_judge->restart();
    // Only Trace draws the kanji under the writing; an empty text makes the pad draw none.
    m_pad->setTraced(m_mode == Mode::Trace ? kanji() : QString());
    switch (m_mode) {
    case Mode::Write:
        setFeedback(tr("Write %1 in the square, stroke by stroke.").arg(kanji()));
        break;
    case Mode::Trace:
        setFeedback(tr("Trace %1 over its stroke order, stroke by stroke.").arg(kanji()));
        break;
    case Mode::Find:
        setFeedback(tr("Draw a kanji in its usual stroke order: the closest are offered below."));
        break;
    }
}

void WritingWindow::setMode(Mode mode)
{
    m_mode = mode;
    if (QAbstractButton *button = m_modes->button(static_cast<int>(mode)))
        button->setChecked(true);
    // Find hides Describe and Next, which need one kanji to judge. Again stays, and in Find it
    // clears the drawing for a new search.
    const bool finding = mode == Mode::Find;
    m_candidateRow->setVisible(finding);
    m_describe->setVisible(!finding);
    m_next->setVisible(!finding);
    // Before loading, the mode is only remembered; start runs once a record is shown.
    if (m_loaded)
        start();
}

void WritingWindow::writeStroke(const QList<QPointF> &points)
{
    // Strokes are dropped before the data is loaded. In Write or Trace with no judge yet, no kanji
    // has been shown, so nothing is judged.
    if (!m_loaded || points.isEmpty())
        return;
    if (m_mode == Mode::Find)
        findStroke(points);
    else if (m_judge)
        judgeStroke(points);
}

void WritingWindow::judgeStroke(const QList<QPointF> &points)
{
    // Strokes after the last are ignored until Again or a new kanji restarts the judge.
    if (m_judge->isComplete())
        return;
    // Read before judge(), since an accepted stroke moves nextStroke on. The numbers shown start
    // at 1: the first stroke of five reads "1 of 5".
    const int stroke = m_judge->nextStroke() + 1;
    const int count = m_judge->strokeCount();
    const StrokeVerdict verdict = m_judge->judge(points);
    QString said;
    switch (verdict) {
    case StrokeVerdict::Accepted:
        m_pad->addInk(points);
        m_pad->clearHint();
        said = tr("Stroke %1 of %2: good.").arg(stroke).arg(count);
        break;
    case StrokeVerdict::Reversed:
        said = tr("Stroke %1: it goes the other way.").arg(stroke);
        break;
    case StrokeVerdict::LaterStroke:
        said = tr("Stroke %1: that is a later stroke.").arg(stroke);
        break;
    case StrokeVerdict::WrongStart:
        said = tr("Stroke %1: it starts in the wrong place.").arg(stroke);
        break;
    case StrokeVerdict::WrongEnd:
        said = tr("Stroke %1: it ends in the wrong place.").arg(stroke);
        break;
    }
    if (verdict != StrokeVerdict::Accepted) {
        m_pad->showRefused(points);
        // Counts the refusals on the stroke still expected. From the third on, every further
        // refusal shows the hint and its words again.
        if (m_judge->missesOnNextStroke() >= MissesBeforeHint) {
            m_pad->showHint(m_judge->expectedStroke());
            said += QLatin1Char(' ') + tr("Hint: %1").arg(strokeInWords(m_judge->nextStroke()));
        }
    } else if (m_judge->isComplete()) {
        // On completion, the summary with the judge's mistake count replaces the word for the last
        // stroke.
        said = tr("Well done: you wrote %1 in %n stroke(s).", nullptr, count).arg(kanji())
            + QLatin1Char(' ') + tr("Mistakes: %1.").arg(m_judge->mistakes());
    }
    setFeedback(said);
}

void WritingWindow::findStroke(const QList<QPointF> &points)
{
    m_pad->addInk(points);
    // Only the first and last points are kept for the search, matching the data's start-and-end
    // form of a stroke.
    m_drawn.append({ points.front(), points.back() });
    m_found.clear();
    // Each new stroke reruns the search over every entry with all strokes drawn so far, and
    // m_found is rebuilt so its order matches the buttons.
    const QList<FoundKanji> found = findKanji(writingData().entries(), m_drawn, CandidateCount);
    QStringList shown;
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        QPushButton *button = m_candidates[i];
        // Buttons beyond the number found are hidden: with three found, buttons four and five are
        // hidden.
        if (i >= static_cast<std::size_t>(found.size())) {
            button->hide();
            continue;
        }
        const KanjiWriting *entry = found[static_cast<qsizetype>(i)].entry;
        m_found.append(entry);
        const int row = lookupKanji(KanjiData(), RecordCount(), entry->kanji);
        button->setText(entry->kanji);
        //: A kanji found by drawing, for screen readers: the kanji, then its meaning
        button->setAccessibleName(tr("%1, %2").arg(entry->kanji, KanjiData()(row, EnglishColumn)));
        button->setToolTip(tr("Show %1 in the dictionary").arg(entry->kanji));
        button->show();
        shown << entry->kanji;
    }
    setFeedback(tr("Closest to your %n stroke(s): %1.", nullptr, static_cast<int>(m_drawn.size()))
            .arg(shown.join(tr(", ", "between kanji"))));
}

QStringList WritingWindow::candidates() const
{
    QStringList kanji;
    for (const KanjiWriting *entry : m_found)
        kanji << entry->kanji;
    return kanji;
}

void WritingWindow::chooseCandidate(int place)
{
    // A place with no kanji found at it does nothing.
    if (place < 0 || place >= m_found.size())
        return;
    // A record is asked for only when the dictionary holds a row for the kanji, meaning a row
    // above 0.
    if (const int row = lookupKanji(KanjiData(), RecordCount(), m_found[place]->kanji); row > 0)
        Q_EMIT recordRequested(row);
}

void WritingWindow::again()
{
    if (m_loaded)
        start();
}

void WritingWindow::nextKanji()
{
    // Stepping needs a shown record to start from.
    if (!m_loaded || m_row == 0)
        return;
    // The next record of another kanji: records of one kanji often follow
    // each other.
    const KanjiTable &table = KanjiData();
    const int count = RecordCount();
    for (int step = 1; step <= count; ++step) {
        // Rows wrap from the last back to 1: with 10 records and m_row at 10, step 1 gives row 1.
        // The final step returns to the current row, which holds the same kanji and is passed
        // over.
        const int row = (m_row - 1 + step) % count + 1;
        // Rows of the same kanji, and kanji without writing data, are passed over; if no other row
        // qualifies, nothing changes.
        if (table(row, KanjiColumn) != kanji() && writingData().find(table(row, KanjiColumn))) {
            showRecord(row);
            return;
        }
    }
}

QString WritingWindow::strokeInWords(int stroke) const
{
    // A stroke out of range gives an empty text.
    if (m_entry == nullptr || stroke < 0 || stroke >= m_entry->strokes.size())
        return {};
    const StrokeDescription described = describeStroke(m_entry->strokes[stroke]);
    // A dot is named by where it sits, and any other stroke by where it starts and which way it
    // goes, giving for example "stroke 2 of 5: from the top left, down."
    const QString where = described.heading == Heading::Dot
        ? tr("a dot at the %1").arg(regionName(described.start))
        : tr("from the %1, %2").arg(regionName(described.start), headingName(described.heading));
    return tr("stroke %1 of %2: %3.").arg(stroke + 1).arg(m_entry->strokes.size()).arg(where);
}

void WritingWindow::describeNextStroke()
{
    if (!m_judge)
        return;
    if (m_judge->isComplete()) {
        setFeedback(tr("Every stroke is written: press Again to write it once more."));
        return;
    }
    QString words = strokeInWords(m_judge->nextStroke());
    // strokeInWords begins in lower case so that it can follow "Hint:" in judgeStroke; here it
    // opens the feedback, so its first letter is raised.
    words[0] = words[0].toUpper();
    setFeedback(words);
}

void WritingWindow::showHelp()
{
    // The "three tries" promised here follow MissesBeforeHint, so changing one means changing the
    // other.
    ui::showMessage(this, m_title,
        tr("Write the kanji in the square, one stroke at a time, in its stroke order; the "
           "diagram numbers each stroke where it starts. Each stroke is judged as you finish "
           "it: by where it starts and ends and which way it goes, not by its shape in between. "
           "After three tries at one stroke, a hint shows where it starts and which way it goes. "
           "Trace writes over the diagram; Find by drawing offers the kanji closest to what you "
           "draw. Ctrl+K opens this window from the dictionary or from a character of an "
           "expression.\n\n"
           "Stroke order diagrams: the KanjiStrokeOrders font by Ulrich Apel with the AAAA and "
           "Wadoku projects (BSD licence). Strokes: KanjiVG by Ulrich Apel (CC BY-SA 3.0). "
           "Strokes, radicals, grades and frequencies: KANJIDIC2 by the Electronic Dictionary "
           "Research and Development Group (CC BY-SA 3.0)."));
}

void WritingWindow::setFeedback(const QString &text)
{
    m_feedback->setValue(text);
}

} // namespace kanjiaid
