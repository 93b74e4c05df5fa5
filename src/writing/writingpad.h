/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#pragma once

#include "writing/writingdata.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace kanjiaid {

// The square a student writes in, with a mouse, a pen or a finger. Points
// are given and taken in the square's own units, 0 to 1 across and down,
// so that what is written keeps its place whatever size the square is
// drawn at. The pad judges nothing: it reports each finished stroke, and
// draws what it is told to.
class WritingPad : public QWidget
{
    Q_OBJECT

public:
    explicit WritingPad(QWidget *parent = nullptr);

    // Drawn in ink: the strokes accepted so far, as written.
    void addInk(const QList<QPointF> &stroke);
    // Drawn in red, fading away.
    void showRefused(const QList<QPointF> &stroke);
    // Where the next stroke starts, and which way it goes.
    void showHint(const StrokeLine &stroke);
    void clearHint();
    // A kanji drawn faintly under the writing, in the stroke-order face; an
    // empty text draws none.
    void setTraced(const QString &kanji);
    // Takes away everything written.
    void clear();

    [[nodiscard]] const QList<QList<QPointF>> &ink() const { return m_ink; }
    // The square on the widget, in pixels.
    [[nodiscard]] QRectF square() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return width; }

Q_SIGNALS:
    // A stroke the student has finished: the points the pen passed, in order.
    void strokeWritten(const QList<QPointF> &points);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QPointF toSquare(QPointF pixel) const;
    [[nodiscard]] QPointF toPixels(QPointF point) const;
    void drawStroke(QPainter &painter, const QList<QPointF> &stroke) const;

    QList<QList<QPointF>> m_ink;
    QList<QPointF> m_writing; // the stroke being written; empty while the pen is up
    QList<QPointF> m_refused;
    qreal m_refusedOpacity = 0;
    QVariantAnimation *m_fade = nullptr;
    std::optional<StrokeLine> m_hint;
    QString m_traced;
};

} // namespace kanjiaid
