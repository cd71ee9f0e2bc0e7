/*
 * Paints a display list collected from a database through a model-space window that the wheel,
 * drags and double-clicks move, and each change schedules a repaint. The painter maps the window
 * onto the widget with aspect kept and centred; unitsPerPixel and toModel follow the same mapping
 * so that cursor positions land on the right model points.
 */
#include "CadHostDrawingView.h"

#include "DrawingPainter.h"
#include "DrawingRenderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const double kMaxPixelsPerMm = 3.0;

} // namespace

CadHostDrawingView::CadHostDrawingView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 240);
    setFocusPolicy(Qt::StrongFocus);
}

void CadHostDrawingView::setDrawing(AcDbDatabase* db)
{
    mList = DrawingRenderer::collect(db);
    update();
}

void CadHostDrawingView::setModelWindow(const QRectF& window)
{
    mWindow = window;
    update();
}

void CadHostDrawingView::zoomExtents()
{
    const QRectF extents = mList.extents();
    // An empty drawing shows a 420 by 297 area from the origin; otherwise the extents get a margin
    // of 5 units on every side.
    mWindow = extents.isNull() ? QRectF(0.0, 0.0, 420.0, 297.0) : extents.adjusted(-5.0, -5.0, 5.0, 5.0);
    update();
}

double CadHostDrawingView::unitsPerPixel() const
{
    // The larger ratio wins so the whole window fits both ways: a 100 by 50 window in a 200 by 200
    // widget gives max(0.5, 0.25) = 0.5 units per pixel. A widget of zero size counts as one
    // pixel.
    return std::max(mWindow.width() / std::max(1, width()), mWindow.height() / std::max(1, height()));
}

QPointF CadHostDrawingView::toModel(const QPointF& device) const
{
    const double upp = unitsPerPixel();
    const QPointF centre = mWindow.center();
    // Device y grows downward and model y upward, so the y offset is subtracted.
    return {centre.x() + (device.x() - width() / 2.0) * upp, centre.y() - (device.y() - height() / 2.0) * upp};
}

void CadHostDrawingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sheet is drawn at 1:1, so a millimetre of lineweight is a drawing unit, kept visible
    // when zoomed far out and thin when zoomed far in.
    const double pixelsPerMm = std::clamp(1.0 / std::max(1e-9, unitsPerPixel()), 0.5, kMaxPixelsPerMm);
    DrawingPainter(mWindow, QRectF(rect()), pixelsPerMm).paint(painter, mList);
}

void CadHostDrawingView::wheelEvent(QWheelEvent* event)
{
    // Each 120-unit wheel notch scales the window by 0.8, so scrolling forward zooms in; two
    // notches back give 0.8^-2 = 1.5625.
    const double factor = std::pow(0.8, event->angleDelta().y() / 120.0);
    const QPointF at = toModel(event->position());
    // Distances from the model point under the cursor to the window's edges scale by the same
    // factor, so that point stays under the cursor.
    mWindow = QRectF(at.x() - (at.x() - mWindow.left()) * factor, at.y() - (at.y() - mWindow.top()) * factor,
                     mWindow.width() * factor, mWindow.height() * factor);
    update();
}

void CadHostDrawingView::mousePressEvent(QMouseEvent* event) { mDragFrom = event->position().toPoint(); }

void CadHostDrawingView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint to = event->position().toPoint();
    const double upp = unitsPerPixel();
    // Dragging right moves the window left in model space, and the y sign is flipped for the
    // downward device axis; the drag start moves on with each event so no motion counts twice.
    mWindow.translate(-(to.x() - mDragFrom.x()) * upp, (to.y() - mDragFrom.y()) * upp);
    mDragFrom = to;
    update();
}

void CadHostDrawingView::mouseDoubleClickEvent(QMouseEvent*) { zoomExtents(); }
