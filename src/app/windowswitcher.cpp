/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "app/windowswitcher.h"

#include "dictionary/form1.h"
#include "expression/form2.h"
#include "writing/writingwindow.h"

namespace kanjiaid {

// As a child of the dictionary window, the switcher and the two windows it owns through unique_ptr
// are destroyed together with that window.
WindowSwitcher::WindowSwitcher(Form1 *dictionary, const QString &applicationTitle)
    : QObject(dictionary)
    , m_dictionary(dictionary)
    , m_title(applicationTitle)
{
    connect(
        dictionary, &Form1::expressionWindowRequested, this, &WindowSwitcher::showExpressionWindow);
    // Exit only hides the other windows; they are destroyed when the switcher is.
    connect(dictionary, &Form1::exitRequested, this, &WindowSwitcher::closeExpressionWindow);
    connect(dictionary, &Form1::writingRequested, this, &WindowSwitcher::showWritingWindow);
}

WindowSwitcher::~WindowSwitcher() = default;

void WindowSwitcher::showExpressionWindow()
{
    m_dictionary->hide();
    if (!m_expression) {
        // The window is created once and then reused, so its signals are connected only here and a
        // repeated request never connects them twice.
        m_expression = std::make_unique<Form2>(m_title, m_dictionary->backgroundColour());
        connect(m_expression.get(), &Form2::mainWindowRequested, this,
            &WindowSwitcher::showDictionaryWindow);
        connect(
            m_expression.get(), &Form2::writingRequested, this, &WindowSwitcher::showWritingWindow);
    }
    m_expression->show();
    m_expression->raise();
    m_expression->activateWindow();
}

void WindowSwitcher::showDictionaryWindow()
{
    // Shown first, so that the program never has no window on screen.
    m_dictionary->show();
    m_dictionary->raise();
    m_dictionary->activateWindow();
    if (m_expression)
        m_expression->hide();
}

void WindowSwitcher::closeExpressionWindow()
{
    if (m_expression)
        m_expression->hide();
    if (m_writing)
        m_writing->hide();
}

void WindowSwitcher::showWritingWindow(int row)
{
    if (!m_writing) {
        m_writing = std::make_unique<WritingWindow>(m_title);
        connect(
            m_writing.get(), &WritingWindow::recordRequested, this, &WindowSwitcher::showRecord);
    }
    // The record is set before show, so the window first appears already on the requested row.
    m_writing->showRecord(row);
    m_writing->show();
    m_writing->raise();
    m_writing->activateWindow();
}

void WindowSwitcher::showRecord(int row)
{
    // showRecordFromElsewhere ignores rows outside 1 to RecordCount, but the dictionary window is
    // brought forward either way.
    m_dictionary->showRecordFromElsewhere(row);
    showDictionaryWindow();
}

} // namespace kanjiaid
