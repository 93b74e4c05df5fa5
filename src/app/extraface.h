/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#pragma once

class QWidget;

// In a browser, the kanji that neither the records nor the kana need come in
// a face of their own, fetched once the first window is on the screen, so
// that it never delays that window. What was typed or pasted before it
// arrives is drawn again with it.
void fetchExtraFaceOnceShown(QWidget *window);
