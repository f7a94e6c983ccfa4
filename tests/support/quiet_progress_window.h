// A progress window that shows nothing and records nothing: tests derive from it and override
// only what they watch.
#pragma once

#include "model/progress_service.h"

class QuietProgressWindow : public ProgressWindowView
{
public:
    void setTitle(const QString&) override { }
    void setCancellable(bool) override { }
    void showForm(qint32, bool) override { }
    void hideForm() override { }
    bool isFormVisible() const override { return false; }
    void showBar(ProgressBar, qint32, qint32, bool) override { }
};
