// The command dispatcher and its table of guarded operations.
#include "shell/command_dispatch.h"

#include "shell/main_window.h"

void install_command_dispatch(TMain_form& form)
{
    form.commandHandler = [](int command) { command_execute(command); };
}

void command_execute(int) { }
