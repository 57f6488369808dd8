#!/usr/bin/python3
"""Runs the Orca screen reader for scripts/screen-reader-check.sh and writes down what it would
say instead of saying it.

usage: orca-listen.py HEARD_FILE SETTINGS_DIR DEBUG_FILE

HEARD_FILE gets a line for each thing Orca does with speech, flushed at once:
seconds since start, a tab, the kind, a tab and the text. The kinds are
    say    an utterance
    key    the echo of a pressed key
    stop   Orca cuts off whatever it is still saying (it does so at every key press)
DEBUG_FILE gets Orca's own debug log; the check takes its growth as a sign that Orca is busy.

Orca is started the way /usr/bin/orca starts it, minus what does not suit a test: no speech
server is started or asked for, the process keeps its own name and other Orca processes of the
same user are neither looked for nor ended.
"""
import sys
import time

heard_path, settings_dir, debug_path = sys.argv[1:4]

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debug_path, "w", buffering=1)

from orca import orca, speech  # noqa: E402

heard = open(heard_path, "a", buffering=1, encoding="utf-8")
started = time.monotonic()


def note(kind, text=""):
    text = " ".join(str(text).split())
    heard.write("%.3f\t%s\t%s\n" % (time.monotonic() - started, kind, text))


# Every string Orca speaks passes through speech._speak, except single characters and key echo,
# which have functions of their own; stop() is how it interrupts itself. Orca's modules call
# these through the module, so replacing them here catches every call.
speech._speak = lambda text, acss, interrupt: note("say", text)
speech.speakCharacter = lambda character, acss=None: note("say", character)
speech.speakKeyEvent = lambda event, acss=None: note("key", event.getKeyName())
speech.stop = lambda: note("stop")
speech.init = lambda: None

settings = orca.getSettingsManager()
settings.activate(settings_dir, {})
sys.path.insert(0, settings.getPrefsDir())
sys.exit(orca.main())
