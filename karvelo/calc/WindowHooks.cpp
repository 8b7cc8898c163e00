/*
 * Routes the calculation's window requests to the installed hooks, and records any request without
 * a hook by name, with its edit number and text, in the default recorder. InstallWindowHooks swaps
 * the whole hook set and returns the previous one. QuietWindows uses that swap to install
 * do-nothing hooks for its lifetime. AccuracyWindowScope objects form a stack through g_innermost,
 * and the accuracy form and field focus check it before they go through. Scopes must end in
 * reverse order of creation, because each destructor restores the pointer it saved.
 */
#include "karvelo/calc/WindowHooks.h"

#include <algorithm>
#include <utility>

#include "karvelo/calc/Global.h"

namespace karvelo {

namespace {

// A function-local static: one hook set for the whole program, created on its first use.
WindowHooks& Installed() {
    static WindowHooks hooks;
    return hooks;
}

void Record(std::string name, int edit = 0, std::string text = std::string()) {
    DefaultWindowRecorder().requests.push_back({std::move(name), edit, std::move(text)});
}

// Runs the installed action, or records the request by its name.
template <typename... Args>
void Request(const std::function<void(Args...)>& action, const char* name, Args... args) {
    // An empty std::function tests false, so an unset hook falls back to recording.
    if (action)
        action(args...);
    else
        Record(name);
}

}  // namespace

// The whole set is replaced, so to undo the change the caller must reinstall the returned set.
WindowHooks InstallWindowHooks(const WindowHooks& hooks) {
    WindowHooks previous = Installed();
    Installed() = hooks;
    return previous;
}

std::vector<std::string> WindowRequestRecorder::Names() const {
    std::vector<std::string> names;
    for (const auto& r : requests) names.push_back(r.name);
    return names;
}

WindowRequestRecorder& DefaultWindowRecorder() {
    static WindowRequestRecorder recorder;
    return recorder;
}

namespace win {

namespace {
AccuracyWindowScope* g_innermost = nullptr;
}  // namespace

// Pushes this scope. outer_ keeps the previous innermost scope for the destructor to restore.
AccuracyWindowScope::AccuracyWindowScope(AccuracyRequests kind) : kind_(kind), outer_(g_innermost) {
    g_innermost = this;
}

AccuracyWindowScope::~AccuracyWindowScope() { g_innermost = outer_; }

// The outermost scope is the action; a trial anywhere inside it silences the window.
bool AccuracyWindowScope::Passes(bool show) {
    AccuracyWindowScope* action = nullptr;
    for (AccuracyWindowScope* s = g_innermost; s; s = s->outer_) {
        if (s->kind_ == AccuracyRequests::None) return false;
        action = s;
    }
    // With no scope open, every request passes.
    if (!action) return true;
    // In a ByCaller action the form itself is never shown, but field focus (show false) passes.
    if (action->kind_ == AccuracyRequests::ByCaller) return !show;
    // Otherwise the form opens once per action: the first show sets opened_, and later shows and
    // focuses return false.
    if (action->opened_) return false;
    if (show) action->opened_ = true;
    return true;
}

// The reports of a trial are its own: one told in the action before it is held again, and none
// it holds counts as told to the user.
bool AccuracyWindowScope::FirstReport(const std::string& text) {
    AccuracyWindowScope *action = nullptr, *trial = nullptr;
    for (AccuracyWindowScope* s = g_innermost; s; s = s->outer_) {
        action = s;
        if (s->kind_ == AccuracyRequests::None) trial = s;
    }
    if (!action) return true;
    // trial ends as the outermost None scope, because the walk overwrites it outward. Its list is
    // used instead of the action's, so a text first held in a trial is reported again once outside
    // it.
    std::vector<std::string>& told = (trial ? trial : action)->reported_;
    if (std::find(told.begin(), told.end(), text) != told.end()) return false;
    told.push_back(text);
    return true;
}

QuietWindows::QuietWindows() {
    WindowHooks quiet;
    quiet.ShowGeometryForm = quiet.ShowDimensionsForm = quiet.ShowOtherFactorsForm = quiet.ShowAccuracyForm =
        quiet.EnableLifeDrawButton = quiet.HideLifeArrowLabel = quiet.ShowEquivalentStresses = [] {};
    quiet.FocusAccuracyField = [](int) {};
    quiet.SetGeometryFieldText = [](int, const std::string&) {};
    // Answers "new entry" without asking, so quiet runs never resume a calculation.
    quiet.AskResumeOrNewEntry = [](const std::string&) { G.ResumeCalculation = false; };
    quiet.SetValidityButtonVisible = [](bool) {};
    shown_ = InstallWindowHooks(quiet);
}

// Reinstalls the set that was active at construction, so nested QuietWindows must end in reverse
// order.
QuietWindows::~QuietWindows() { InstallWindowHooks(shown_); }

void ShowGeometryForm() { Request(Installed().ShowGeometryForm, "ShowGeometryForm"); }
void ShowDimensionsForm() { Request(Installed().ShowDimensionsForm, "ShowDimensionsForm"); }
void ShowOtherFactorsForm() { Request(Installed().ShowOtherFactorsForm, "ShowOtherFactorsForm"); }
void ShowAccuracyForm() {
    if (!AccuracyWindowScope::Passes(true)) return;
    Request(Installed().ShowAccuracyForm, "ShowAccuracyForm");
}
void EnableLifeDrawButton() { Request(Installed().EnableLifeDrawButton, "EnableLifeDrawButton"); }
void HideLifeArrowLabel() { Request(Installed().HideLifeArrowLabel, "HideLifeArrowLabel"); }
void ShowEquivalentStresses() { Request(Installed().ShowEquivalentStresses, "ShowEquivalentStresses"); }

void FocusAccuracyField(int edit) {
    if (!AccuracyWindowScope::Passes(false)) return;
    if (Installed().FocusAccuracyField)
        Installed().FocusAccuracyField(edit);
    else
        Record("FocusAccuracyField", edit);
}

void SetGeometryFieldText(int edit, const std::string& text) {
    if (Installed().SetGeometryFieldText)
        Installed().SetGeometryFieldText(edit, text);
    else
        Record("SetGeometryFieldText", edit, text);
}

void SetValidityButtonVisible(bool visible) {
    if (Installed().SetValidityButtonVisible)
        Installed().SetValidityButtonVisible(visible);
    else
        Record("SetValidityButtonVisible", visible ? 1 : 0);
}

void AskResumeOrNewEntry(const std::string& question) {
    if (Installed().AskResumeOrNewEntry) {
        Installed().AskResumeOrNewEntry(question);
        return;
    }
    WindowRequestRecorder& recorder = DefaultWindowRecorder();
    Record("AskResumeOrNewEntry", 0, question);
    // With no queued answer the default is resume. Queued answers are used in order, one per
    // question, e.g. {false, true} gives false, then true, then true.
    bool resume = true;
    if (!recorder.resumeAnswers.empty()) {
        resume = recorder.resumeAnswers.front();
        recorder.resumeAnswers.pop_front();
    }
    G.ResumeCalculation = resume;
}

}  // namespace win

}  // namespace karvelo
