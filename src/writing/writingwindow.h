/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#pragma once

#include "writing/strokejudge.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;

namespace kanjiaid {

namespace ui {
class ValueLabel;
} // namespace ui

class WritingPad;

// Teaches a kanji of the records to be written: its stroke order drawn
// large, its readings and meaning, the facts a learner looks for; and
// practice, each stroke judged as it is written, with or without the stroke
// order under the writing. It also finds a kanji drawn in the usual stroke
// order among the records'.
//
// It knows nothing of the other windows: it asks for a record to be shown
// through recordRequested().
class WritingWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Mode { Write, Trace, Find };

    explicit WritingWindow(const QString &applicationTitle, QWidget *parent = nullptr);
    ~WritingWindow() override;

    // Teaches the kanji of the record, from its first stroke. A row that is
    // no record, or whose kanji the window cannot teach, changes nothing.
    void showRecord(int row);
    [[nodiscard]] int record() const { return m_row; }
    [[nodiscard]] QString kanji() const;

    void setMode(Mode mode);
    [[nodiscard]] Mode mode() const { return m_mode; }

    // What a finished stroke does, as if written on the pad (in the pad's
    // units, 0 to 1 across and down).
    void writeStroke(const QList<QPointF> &points);
    // Starts the kanji again; in Find mode, clears the drawing.
    void again();
    // Moves on to the next record with another kanji (after the last, the first).
    void nextKanji();
    // Tells the stroke expected next in words.
    void describeNextStroke();
    void showHelp();

    // The kanji found by drawing, closest first.
    [[nodiscard]] QStringList candidates() const;
    // Asks for the record of the candidate shown at the place (0 to 4).
    void chooseCandidate(int place);

Q_SIGNALS:
    // The student asks to see this record in the dictionary.
    void recordRequested(int row);

private:
    void createControls();
    void resourcesLoaded(bool loaded);
    void start();
    void judgeStroke(const QList<QPointF> &points);
    void findStroke(const QList<QPointF> &points);
    void showFacts();
    void setFeedback(const QString &text);
    [[nodiscard]] QString strokeInWords(int stroke) const;

    QString m_title;
    bool m_loaded = false;
    int m_row = 0;
    Mode m_mode = Mode::Write;
    const KanjiWriting *m_entry = nullptr;
    std::unique_ptr<StrokeJudge> m_judge;
    QList<StrokeLine> m_drawn; // in Find mode
    QList<const KanjiWriting *> m_found;

    QLabel *m_diagram = nullptr;
    ui::ValueLabel *m_kanji = nullptr;
    ui::ValueLabel *m_kunyomi = nullptr;
    ui::ValueLabel *m_onyomi = nullptr;
    ui::ValueLabel *m_meaning = nullptr;
    ui::ValueLabel *m_indonesian = nullptr;
    ui::ValueLabel *m_facts = nullptr;
    QButtonGroup *m_modes = nullptr;
    WritingPad *m_pad = nullptr;
    ui::ValueLabel *m_feedback = nullptr;
    QWidget *m_candidateRow = nullptr;
    std::array<QPushButton *, 5> m_candidates {};
    QPushButton *m_describe = nullptr;
    QPushButton *m_again = nullptr;
    QPushButton *m_next = nullptr;
};

} // namespace kanjiaid
