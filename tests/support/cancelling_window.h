// A progress window for tests whose user presses cancel as soon as a bar moves.
#pragma once

#include "model/progress_service.h"

class CancellingWindow : public ProgressWindowView
{
public:
    void setTitle(const QString&) override { }
    void setCancellable(bool) override { }
    void showForm(qint32, bool) override { }
    void hideForm() override { }
    bool isFormVisible() const override { return false; }
    void showBar(ProgressBar, qint32, qint32, bool) override { utskriftProgress().avbrytClick(); }
};
