# SPDX-License-Identifier: MIT
# The headers a program written on the toolkit includes: installed under include/ in this layout and
# read by Doxygen. Every other header is internal to its library.
set(UIKIT_PUBLIC_HEADERS
    uikit/platform/bios_utils.h
    uikit/platform/mouse.h
    uikit/platform/screen.h
    uikit/platform/sound_queue.h
    uikit/controls/button.h
    uikit/controls/color_cell.h
    uikit/controls/graphic_object.h
    uikit/controls/icon_button.h
    uikit/controls/icon_set.h
    uikit/controls/panel.h
    uikit/controls/text_field.h
    uikit/pictures/check_box.h
    uikit/pictures/dialog.h
    uikit/pictures/image_buffer.h
    uikit/pictures/menu_title.h
    uikit/pictures/picture.h
    uikit/pictures/pull_down_menu.h
    uikit/pictures/text_output.h
    uikit/pictures/window.h
    machine/graphics/graphics.h
    machine/dos/bios.h
    machine/dos/file_access.h
    machine/dos/interrupts.h
    machine/dos/keyboard.h
    machine/dos/mouse_driver.h
    machine/dos/program.h
    machine/dos/runtime.h
    machine/host/host.h
    machine/host/changed_area.h
    machine/host/scripted/scripted_host.h
    machine/host/window_icon.h
    machine/launch/launch_program.h
    machine/launch/program_info.h)
# Headers installed under the place their successors had before, forwarding to them, so that programs
# written against that place still build: (source, installed as) pairs.
set(UIKIT_FORWARDING_HEADERS
    machine/launch/forwarding/program_entry.h machine/host/entry/program_entry.h
    machine/launch/forwarding/program_info.h machine/host/entry/program_info.h)
