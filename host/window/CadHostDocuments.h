// What the host's window keeps of each open drawing: whether it holds changes not saved, and
// the part of model space the user looked at when another drawing was brought up. A drawing is
// forgotten as the document manager destroys it.
#pragma once

#include "AcApDocManagerReactor.h"

#include <QRectF>

#include <map>
#include <optional>

class CadHostDocuments : public AcApDocManagerReactor {
public:
    CadHostDocuments();
    ~CadHostDocuments() override;
    CadHostDocuments(const CadHostDocuments&) = delete;
    CadHostDocuments& operator=(const CadHostDocuments&) = delete;

    bool unsaved(AcApDocument* doc) const;
    void setUnsaved(AcApDocument* doc, bool unsaved);
    // Untitled, never changed and empty: a drawing the next one may take the place of.
    bool pristine(AcApDocument* doc) const;

    std::optional<QRectF> view(AcApDocument* doc) const;
    void keepView(AcApDocument* doc, const QRectF& window);

    // The drawing the window shows; null when none is, or the one shown was destroyed.
    AcApDocument* shown() const { return mShown; }
    void setShown(AcApDocument* doc) { mShown = doc; }

    void documentToBeDestroyed(AcApDocument* doc) override;

private:
    struct State {
        bool unsaved = false;
        std::optional<QRectF> view;
    };
    std::map<AcApDocument*, State> mStates;
    AcApDocument* mShown = nullptr;
};
