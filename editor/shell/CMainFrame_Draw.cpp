// The draw command: hands the saved design file to the CAD host, which draws it with the
// plug-in into a drawing of its own. The file travels in "CurGltFile"; unsaved edits are not
// drawn, and nothing is written beside the design. One draw runs at a time; the status bar
// says how it ended.
#include "CMainFrame.h"

#include "CCorbeldeskApp.h"
#include "DesignRegistry.h"
#include "QtText.h"
#include "WinUser.h"

#include <QJsonArray>
#include <QWidget>

namespace {

// The message pane of the status bar.
const int kMessagePane = 0;

// The last line the command printed that is not a command echoed.
QString LastPrintedLine(const QJsonObject& outcome)
{
    const QJsonArray printed = outcome.value(QStringLiteral("printed")).toArray();
    for (qsizetype i = printed.size() - 1; i >= 0; --i) {
        const QString line = printed[i].toString().simplified();
        if (!line.startsWith(QStringLiteral("Command:")))
            return line;
    }
    return {};
}

// Why a draw drew nothing: the last box the host showed, else the last line the command
// printed.
QString NothingDrawnReason(const QJsonObject& outcome)
{
    const QJsonArray boxes = outcome.value(QStringLiteral("boxes")).toArray();
    if (!boxes.isEmpty())
        return boxes.last().toObject().value(QStringLiteral("text")).toString().simplified();
    return LastPrintedLine(outcome);
}

CString HostOutcomeText(const QJsonObject& outcome)
{
    if (outcome.value(QStringLiteral("gone")).toBool())
        return L"绘图主程序已退出，绘图未完成";
    if (outcome.value(QStringLiteral("busy")).toBool())
        return L"绘图主程序正忙（有命令或对话框未结束），本次未绘图";
    // A command that failed part way leaves what it drew before the failure: that drawing is
    // not complete, and the host's line saying why the command failed is the reason.
    if (!outcome.value(QStringLiteral("ran")).toBool(true)) {
        const QString reason = LastPrintedLine(outcome);
        if (reason.isEmpty())
            return L"绘图出错，未完成，详见绘图主程序的命令行";
        return L"绘图出错，未完成：" + FromQString(reason);
    }
    if (outcome.value(QStringLiteral("drawn")).toBool()) {
        CString text;
        text.Format(L"绘图完成：%s，共 %d 个图元", FromQString(outcome.value(QStringLiteral("document")).toString()).GetString(),
                    outcome.value(QStringLiteral("entities")).toInt());
        return text;
    }
    const QString reason = NothingDrawnReason(outcome);
    if (reason.isEmpty())
        return L"绘图结束，未生成图形，详见绘图主程序的命令行";
    return L"绘图结束，未生成图形：" + FromQString(reason);
}

// The host draws the file as last saved: a user who edited since is told the changes are not
// in the drawing.
CString DrawOutcomeText(const QJsonObject& outcome, BOOL bUnsavedEdits)
{
    CString text = HostOutcomeText(outcome);
    const bool hostRan = !outcome.value(QStringLiteral("gone")).toBool() && !outcome.value(QStringLiteral("busy")).toBool();
    if (bUnsavedEdits && hostRan)
        text += L"（所绘为已保存的文件，未保存的修改不在图中）";
    return text;
}

} // namespace

void CMainFrame::OnDrawInAcad()
{
    if (m_bDrawing)
        return;
    // A cell or field still being typed in ends first, as for the file commands.
    if (!CommitCurrentForm())
        return;
    // 1. No host bound at start-up.
    auto* app = dynamic_cast<CCorbeldeskApp*>(AfxGetApp());
    if (!app || !app->m_nAcadAccepted) {
        MessageBox(m_hWnd, L"系统目前没有关联AutoCAD，无法绘图，请先启动AutoCAD，然后重启本系统！", L"平台错误",
                   MB_ICONINFORMATION);
        return;
    }
    // 2. The file the plug-in would read.
    CString path;
    ReadRegString(L"CurGltFile", path);
    // 3. None: the design was never saved.
    if (path.IsEmpty()) {
        MessageBox(m_hWnd, L"请先保存当前文档数据或打开一个新文档数据再绘图！", L"数据未存", MB_ICONINFORMATION);
        return;
    }
    // 4. The plug-in's command goes to a new drawing of the host; a host closed since start-up
    //    is bound again (or started) once before the failure is reported.
    CCadHostDriver& host = app->m_HostDriver;
    const HWND self = m_hWnd;
    host.SetResultHandler([self](const QJsonObject& outcome) {
        if (auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandle(self)))
            frame->OnDrawFinished(outcome);
    });
    const QRect frame = GetOuterWidget()->window()->frameGeometry();
    if (host.SendCommand(L"BC_NOUI ", true, frame) || (host.AttachRunning() && host.SendCommand(L"BC_NOUI ", true, frame))) {
        m_bDrawing = TRUE;
        m_bDrawnUnsaved = m_Project.m_nModified ? TRUE : FALSE;
        m_wndStatusBar.SetPaneText(kMessagePane, L"正在绘图……");
        UpdateCmdUI();
        return;
    }
    host.SetResultHandler(nullptr);
    const CString failure = host.GetStartFailure();
    MessageBox(m_hWnd, (failure.IsEmpty() ? CString(L"无法连接绘图主程序") : failure) + L"：" + host.GetProgram(), L"平台错误",
               MB_ICONINFORMATION);
}

void CMainFrame::OnDrawFinished(const QJsonObject& outcome)
{
    m_bDrawing = FALSE;
    m_wndStatusBar.SetPaneText(kMessagePane, DrawOutcomeText(outcome, m_bDrawnUnsaved));
    m_bDrawOutcomeShown = TRUE;
    UpdateCmdUI();
}

// How the last draw ended stops standing in the status bar once the design it drew is edited.
void CMainFrame::ClearDrawOutcome()
{
    if (!m_bDrawOutcomeShown || m_bDrawing)
        return;
    m_bDrawOutcomeShown = FALSE;
    m_wndStatusBar.SetPaneText(kMessagePane, L"");
}

void CMainFrame::SetModified()
{
    m_Project.m_nModified = 1;
    ClearDrawOutcome();
}
