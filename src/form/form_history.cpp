// Undo and redo, and whether the list has changed since its file was
// loaded or saved.
#include "form/trade_form.h"

namespace ledgerwick {
namespace {

// Enough to walk back a long evening's edits; a step holds the whole form,
// a few tens of kilobytes.
constexpr std::size_t kUndoDepth = 200;

// Whether an action changed anything an undo should bring back: any value
// of the store, shown or not, but not which city or civilization is shown.
bool sameValues(const TradeStore& a, const TradeStore& b) { return sameList(a, b) && a.unlisted == b.unlisted; }

}  // namespace

bool TradeForm::modified() const { return !sameList(store_, document_->savedList); }

void TradeForm::markSaved(std::string_view fileName) {
  document_->fileName = std::string(fileName);
  document_->savedList = store_;
  endEditRun();  // an undo goes back to what was saved, not past it
}

TradeForm::Snapshot TradeForm::snapshot() const { return {store_, controls_, nameTyped_, document_}; }

void TradeForm::endAction(int mergeKey) {
  if (calculationPending_) runCalculation();
  Snapshot before = std::move(*actionStart_);
  actionStart_.reset();
  if (before.document == document_ && sameValues(before.store, store_)) {
    if (mergeKey != lastMergeKey_) lastMergeKey_ = kNoMerge;
    return;
  }
  redoSteps_.clear();
  // The step already taken holds the state before the first edit of the run.
  if (mergeKey != kNoMerge && mergeKey == lastMergeKey_) return;
  undoSteps_.push_back(std::move(before));
  if (undoSteps_.size() > kUndoDepth) undoSteps_.pop_front();
  lastMergeKey_ = mergeKey;
}

void TradeForm::restore(Snapshot state) {
  store_ = std::move(state.store);
  controls_ = std::move(state.controls);
  nameTyped_ = state.nameTyped;
  document_ = std::move(state.document);
  lastMergeKey_ = kNoMerge;
  // A field left blank stays blank: the results count it as 0, as any
  // calculation would, without storing the 0.
  showResults();
}

void TradeForm::undo() { stepThroughHistory(undoSteps_, redoSteps_); }
void TradeForm::redo() { stepThroughHistory(redoSteps_, undoSteps_); }

// Brings back the last state of `from`; the state left goes onto `to`.
void TradeForm::stepThroughHistory(std::deque<Snapshot>& from, std::deque<Snapshot>& to) {
  if (from.empty()) return;
  to.push_back(snapshot());
  Snapshot state = std::move(from.back());
  from.pop_back();
  restore(std::move(state));
}

}  // namespace ledgerwick
