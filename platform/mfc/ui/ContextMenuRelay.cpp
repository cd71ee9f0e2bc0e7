/*
 * Turns a widget's Qt context-menu requests into WM_CONTEXTMENU sent to the window or its parent,
 * with the clicked window's handle as wParam.
 */
#include "ContextMenuRelay.h"

#include "CWnd.h"

namespace {

// The window's context-menu requests as WM_CONTEXTMENU to the window itself or to its parent.
void SendContextMenu(CWnd& window, bool toParent)
{
  QWidget* widget = window.GetWidget();
  if (!widget)
    return;
  // Qt emits customContextMenuRequested only under this policy.
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  const HWND self = window.m_hWnd;
  QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [self, widget, toParent](const QPoint& at) {
    CWnd* wnd = CWnd::FromHandle(self);
    CWnd* target = wnd && toParent ? wnd->GetParent() : wnd;
    if (!target)
      return;
    // The signal gives widget coordinates, while lParam carries screen ones.
    const QPoint screen = widget->mapToGlobal(at);
    target->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), MAKELPARAM(screen.x(), screen.y()));
  });
}

} // namespace

void RelayContextMenu(CWnd& control) { SendContextMenu(control, true); }

void TakeContextMenu(CWnd& window) { SendContextMenu(window, false); }
