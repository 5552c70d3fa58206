"""unreal.SystemLibrary: quitting the editor and console commands, as the session records them."""


def test_quit_editor_asks_the_engine_to_exit_and_is_recorded(ue, unreal):
    assert ue.quit_editor_requests() == 0 and not ue.is_engine_exit_requested()
    unreal.SystemLibrary.quit_editor()
    assert ue.quit_editor_requests() == 1
    assert ue.is_engine_exit_requested()
    # The request ends the session only after the current command: the editor still answers.
    assert unreal.Paths.project_dir()


def test_reset_clears_the_quit_request(ue, unreal):
    unreal.SystemLibrary.quit_editor()
    ue.reset()
    assert ue.quit_editor_requests() == 0 and not ue.is_engine_exit_requested()


def test_console_commands_are_recorded_in_order(ue, unreal):
    unreal.SystemLibrary.execute_console_command(None, "ToolMenus.Edit")
    unreal.SystemLibrary.execute_console_command(None, "tick")
    assert ue.console_commands() == ["ToolMenus.Edit", "tick"]
    ue.reset()
    assert ue.console_commands() == []
