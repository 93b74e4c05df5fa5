/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "writing/writingpad.h"

#include "writing/writingresources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace kanjiaid {

namespace {

// How long a refused stroke takes to fade from full opacity to none.
constexpr int FadeMilliseconds = 900;

// Ink, guide lines and the faint kanji traced, in the square's own units.
constexpr double InkWidth = 0.025;
// The square's colours are fixed rather than taken from the palette, so it stays white paper with
// dark ink under any style; only the margin around it follows the palette.
const QColor Paper(0xff, 0xff, 0xff);
const QColor Ink(0x1a, 0x1a, 0x1a);
const QColor Refused(0xc0, 0x1c, 0x28);
const QColor Guide(0xb0, 0xb8, 0xc4);
const QColor HintColour(0x0b, 0x6e, 0x4f);
constexpr double TracedOpacity = 0.25;

} // namespace

WritingPad::WritingPad(QWidget *parent)
    : QWidget(parent)
    , m_fade(new QVariantAnimation(this))
{
    // paintEvent fills the whole widget before drawing anything, which this attribute relies on.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumSize(160, 160);
    // Each step of the animation lowers the refused stroke's opacity from 1 towards 0 and
    // repaints; paintEvent stops drawing the stroke once it reaches 0.
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    m_fade->setDuration(FadeMilliseconds);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_refusedOpacity = value.toReal();
        update();
    });
}

QSize WritingPad::sizeHint() const
{
    return { 320, 320 };
}

QRectF WritingPad::square() const
{
    // The largest square that fits, less one pixel a side for the frame, centred. For example, a
    // 400 by 320 widget gives side 318 at (41, 1).
    const double side = std::min(width(), height()) - 2;
    return { (width() - side) / 2, (height() - side) / 2, side, side };
}

QPointF WritingPad::toSquare(QPointF pixel) const
{
    const QRectF area = square();
    // The square's top left maps to (0, 0) and its bottom right to (1, 1). A press outside the
    // square gives values below 0 or above 1, which are kept as they are.
    return (pixel - area.topLeft()) / area.width();
}

QPointF WritingPad::toPixels(QPointF point) const
{
    const QRectF area = square();
    return area.topLeft() + point * area.width();
}

void WritingPad::addInk(const QList<QPointF> &stroke)
{
    m_ink.append(stroke);
    update();
}

void WritingPad::showRefused(const QList<QPointF> &stroke)
{
    m_refused = stroke;
    m_fade->stop();
    m_refusedOpacity = 1;
    m_fade->start();
    update();
}

void WritingPad::showHint(const StrokeLine &stroke)
{
    m_hint = stroke;
    update();
}

void WritingPad::clearHint()
{
    m_hint.reset();
    update();
}

void WritingPad::setTraced(const QString &kanji)
{
    m_traced = kanji;
    update();
}

void WritingPad::clear()
{
    m_ink.clear();
    m_writing.clear();
    m_refused.clear();
    m_fade->stop();
    m_hint.reset();
    update();
}

void WritingPad::drawStroke(QPainter &painter, const QList<QPointF> &stroke) const
{
    if (stroke.isEmpty())
        return;
    // A stroke drawn cleanly: each point eased towards its neighbours, which
    // takes the shake out of a hand and keeps its curve.
    QPainterPath path(toPixels(stroke.front()));
    for (qsizetype i = 1; i < stroke.size(); ++i) {
        const QPointF before = stroke[i - 1];
        const QPointF after = stroke[std::min(i + 1, stroke.size() - 1)];
        // Each inner point is drawn at a 1:2:1 mean with its neighbours, and the last point counts
        // itself as its own next neighbour. For points (0,0), (1,1), (2,0), the middle one is
        // drawn at (1, 0.5).
        path.lineTo(toPixels((before + stroke[i] * 2 + after) / 4));
    }
    if (stroke.size() == 1)
        path.lineTo(toPixels(stroke.front()) + QPointF(0.01, 0));
    // The path ends on the true last point, so the smoothed line still reaches where the pen was
    // lifted.
    path.lineTo(toPixels(stroke.back()));
    painter.drawPath(path);
}

void WritingPad::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRectF area = square();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Paper);

    // The guides of a practice sheet: a frame, and a dashed cross.
    painter.setPen(QPen(Guide, 1));
    painter.drawRect(area);
    painter.setPen(QPen(Guide, 1, Qt::DashLine));
    painter.drawLine(
        QPointF(area.center().x(), area.top()), QPointF(area.center().x(), area.bottom()));
    painter.drawLine(
        QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));

    if (!m_traced.isEmpty()) {
        painter.save();
        painter.setOpacity(TracedOpacity);
        painter.setPen(Ink);
        painter.setFont(strokeOrderFont(static_cast<int>(area.height() * 0.9)));
        painter.drawText(area, Qt::AlignCenter, m_traced);
        painter.restore();
    }

    // Ink is 2.5% of the square's side but never under 2 pixels; a 318-pixel square gives about
    // 7.95.
    const double width = std::max(2.0, InkWidth * area.width());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QList<QPointF> &stroke : std::as_const(m_ink))
        drawStroke(painter, stroke);
    drawStroke(painter, m_writing);

    // The refused stroke stays stored after its fade and is simply not drawn at opacity 0, until
    // the next refusal or clear replaces it.
    if (!m_refused.isEmpty() && m_refusedOpacity > 0) {
        painter.save();
        painter.setOpacity(m_refusedOpacity);
        painter.setPen(QPen(Refused, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawStroke(painter, m_refused);
        painter.restore();
    }

    if (m_hint) {
        // A dot where the stroke starts, and an arrow the way it goes.
        const QPointF start = toPixels(m_hint->start);
        const QPointF end = toPixels(m_hint->end);
        painter.setPen(QPen(HintColour, width / 2, Qt::DashLine, Qt::RoundCap));
        painter.drawLine(start, end);
        const QLineF shaft(end, start);
        const double head = std::max(8.0, area.width() * 0.04);
        // The wings start at the arrow's tip and point back along the shaft, turned 30 degrees
        // each way. Each is 4% of the side long, but at least 8 pixels.
        QLineF wing(end, start);
        wing.setLength(head);
        painter.setPen(QPen(HintColour, width / 2, Qt::SolidLine, Qt::RoundCap));
        for (const double turn : { 30.0, -30.0 }) {
            QLineF side = wing;
            side.setAngle(shaft.angle() + turn);
            painter.drawLine(side);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(HintColour);
        painter.drawEllipse(start, width * 1.2, width * 1.2);
    }
}

void WritingPad::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A left press always starts a fresh stroke, dropping any unfinished one.
    m_writing = { toSquare(event->position()) };
    update();
}

void WritingPad::mouseMoveEvent(QMouseEvent *event)
{
    // Moves while no stroke is being written go to QWidget. After a left press, a move extends the
    // stroke whatever button is held.
    if (m_writing.isEmpty())
        return QWidget::mouseMoveEvent(event);
    m_writing.append(toSquare(event->position()));
    update();
}

void WritingPad::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_writing.isEmpty() || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_writing.append(toSquare(event->position()));
    // m_writing is emptied before the signal, so the pad is already pen-up when the connected
    // slots run and call addInk or showRefused.
    const QList<QPointF> stroke = std::exchange(m_writing, {});
    update();
    Q_EMIT strokeWritten(stroke);
}

} // namespace kanjiaid
