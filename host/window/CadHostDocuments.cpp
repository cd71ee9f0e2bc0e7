/*
 * Keeps per-drawing state for the window in a map keyed by document pointer. The constructor
 * registers it with the document manager, so that documentToBeDestroyed drops a drawing's entry
 * and clears the shown pointer before either can dangle.
 */
#include "CadHostDocuments.h"

#include "AcApDocManager.h"
#include "CadHostSession.h"

CadHostDocuments::CadHostDocuments() { acDocManager->addReactor(this); }

CadHostDocuments::~CadHostDocuments() { acDocManager->removeReactor(this); }

bool CadHostDocuments::unsaved(AcApDocument* doc) const
{
    const auto it = mStates.find(doc);
    // A drawing with no entry counts as saved.
    return it != mStates.end() && it->second.unsaved;
}

void CadHostDocuments::setUnsaved(AcApDocument* doc, bool unsaved) { mStates[doc].unsaved = unsaved; }

bool CadHostDocuments::pristine(AcApDocument* doc) const
{
    // A nonzero untitled number marks a drawing never given a file name; all three tests must
    // hold.
    return doc->untitledNumber() != 0 && !unsaved(doc) && CadHostSession::modelSpaceCount(doc->database()) == 0;
}

std::optional<QRectF> CadHostDocuments::view(AcApDocument* doc) const
{
    const auto it = mStates.find(doc);
    return it != mStates.end() ? it->second.view : std::nullopt;
}

void CadHostDocuments::keepView(AcApDocument* doc, const QRectF& window) { mStates[doc].view = window; }

void CadHostDocuments::documentToBeDestroyed(AcApDocument* doc)
{
    mStates.erase(doc);
    if (mShown == doc)
        mShown = nullptr;
}
