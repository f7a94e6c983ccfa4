// The holder of a form the program makes on first use and keeps for the run: the form is made at
// the first get() and deleted by destroy(), which the program's end calls for each form in its
// fixed order. Where the holder lives (a function's static or the file's) decides when a form
// left undestroyed goes.
#pragma once

#include <QCoreApplication>

#include <memory>
#include <utility>

template <class Form> class FirstUseForm
{
public:
    // The form, made from `args` (its parent widget, when it takes one) at the first call.
    template <class... Args> Form& get(Args&&... args)
    {
        if (!m_form)
            m_form = std::make_unique<Form>(std::forward<Args>(args)...);
        return *m_form;
    }
    // The form when it has been made; nullptr before that and after destroy().
    Form* ifMade() const { return m_form.get(); }
    void destroy() { m_form.reset(); }
    // A form still made when its holder goes at the process's end, after the application object
    // (a run that ended without the program's end): no widget can be deleted then, and the end of
    // the process frees its memory.
    ~FirstUseForm()
    {
        if (!QCoreApplication::instance())
            (void)m_form.release();
    }

private:
    std::unique_ptr<Form> m_form;
};
