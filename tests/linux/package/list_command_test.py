#!/usr/bin/python3
"""orbivane-add-to-xscreensaver over a table of ~/.xscreensaver files.

Each case is the file before and the file it must become, byte for byte: the
entry joins the list XScreenSaver reads (the last "programs:" resource, which
ends at the first line without a backslash right before its end, as the daemon
reads it), after the last entry, and every other byte stays. A second run
changes nothing. The file is replaced whole (a new inode, nothing left beside
it) and keeps its mode; a link stays a link.

Usage: list_command_test.py <orbivane-add-to-xscreensaver>
"""
import os
import subprocess
import sys
import tempfile
import unittest

COMMAND = ""
SYSTEM_DEFAULTS = "/etc/X11/app-defaults/XScreenSaver"
ENTRY = b"  GL: \t\t\t\torbivane --root\t\t\t\t    \\n"

SETTINGS = b"! my own settings\nmode:\t\tone\nselected:\t2\n"
TAIL = b"\n# kept as it is\npointerPollTime:\t0:00:05\n"

# (name, file before, file after)
ADDS = [
    ("a list as xscreensaver-settings writes it",
     SETTINGS + b"programs:\t\t\\\n\t\tmaze --root\t\\n\\\n  GL: \t\tgears --root\t\\n\n" + TAIL,
     SETTINGS + b"programs:\t\t\\\n\t\tmaze --root\t\\n\\\n  GL: \t\tgears --root\t\\n\\\n"
     + ENTRY + b"\n" + TAIL),
    ("a name that only starts like orbivane's",
     b"programs: orbivanex --root \\n\n",
     b"programs: orbivanex --root \\n\\\n" + ENTRY + b"\n"),
    ("a last entry without its \\n",
     b"programs:\tmaze --root\n",
     b"programs:\tmaze --root\\n\\\n" + ENTRY + b"\n"),
    ("an empty list",
     b"programs:\nmode: one\n",
     b"programs:\\\n" + ENTRY + b"\nmode: one\n"),
    ("a blank line that ends the list",
     b"programs: \\\n  maze --root \\n\\\n\nmode: one\n",
     b"programs: \\\n  maze --root \\n\\\n" + ENTRY + b"\\\n\nmode: one\n"),
    ("a line of blanks that ends the list, after an entry without its \\n",
     b"programs: \\\n  maze --root \\\n \t\nmode: one\n",
     b"programs: \\\n  maze --root \\\n\\n" + ENTRY + b"\\\n \t\nmode: one\n"),
    ("blanks after a backslash end the list there",
     b"programs: \\\n  maze --root \\n\\ \n  gears --root \\n\n",
     b"programs: \\\n  maze --root \\n\\ \\n\\\n" + ENTRY + b"\n  gears --root \\n\n"),
    ("two backslashes at a line's end continue it, as one does",
     b"programs: \\\n  maze --root \\\\\n  gears --root \\n\n",
     b"programs: \\\n  maze --root \\\\\n  gears --root \\n\\\n" + ENTRY + b"\n"),
    ("a backslash on the file's last line, with no newline after it",
     b"programs: \\\n  maze --root \\n\\",
     b"programs: \\\n  maze --root \\n\\\n" + ENTRY + b"\n"),
    ("the last of two lists, which is the one in force",
     b"programs: maze --root \\n\nprograms: gears --root \\n\n",
     b"programs: maze --root \\n\nprograms: gears --root \\n\\\n" + ENTRY + b"\n"),
    ("a list in capitals after blanks; comments and *programs are not lists",
     b"! programs: orbivane --root\n*programs: orbivane --root \\n\n  Programs: maze \\n\n",
     b"! programs: orbivane --root\n*programs: orbivane --root \\n\n  Programs: maze \\n\\\n"
     + ENTRY + b"\n"),
    ("a carriage return alone, which ends no line",
     b"programs: maze \\n\\\r  gears \\n\n",
     b"programs: maze \\n\\\r  gears \\n\\\n" + ENTRY + b"\n"),
    ("orbivane's name inside a continued line of another resource",
     b"textProgram: \\\nprograms: orbivane\nprograms: maze \\n\n",
     b"textProgram: \\\nprograms: orbivane\nprograms: maze \\n\\\n" + ENTRY + b"\n"),
]

# Files whose list names Orbivane already: they stay as they are.
KEEPS = [
    ("the entry this command adds", b"programs: \\\n" + ENTRY + b"\n"),
    ("switched off by the user", b"programs: maze \\n\\\n-  GL: orbivane --root \\n\n"),
    ("by its full path, without a visual",
     b"programs: maze \\n /usr/libexec/xscreensaver/orbivane -root \\n\n"),
    ("with a name of its own", b'programs: \\\n  GL: "My Planets" orbivane --root\n'),
    ("on a continued line", b"programs: maze \\n\\\n\t\t\torbivane\\n\\\n gears\n"),
]


def system_list():
    """The system's list as a user's file has it: "*programs:" loses its "*"."""
    with open(SYSTEM_DEFAULTS, "rb") as defaults:
        lines = defaults.read().splitlines(keepends=True)
    first = next(i for i, line in enumerate(lines) if line.startswith(b"*programs:"))
    last = first
    while lines[last].endswith(b"\\\n"):
        last += 1
    return [lines[first][1:]] + lines[first + 1:last + 1]


class ListCommandTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        self.file = os.path.join(self.home.name, ".xscreensaver")

    def run_command(self, *arguments):
        return subprocess.run([COMMAND, *arguments], capture_output=True, timeout=30,
                              env={"HOME": self.home.name, "PATH": "/usr/bin:/bin"})

    def write(self, data, mode=0o644):
        with open(self.file, "wb") as out:
            out.write(data)
        os.chmod(self.file, mode)

    def read(self, path=None):
        with open(path or self.file, "rb") as existing:
            return existing.read()

    def assert_added(self, expected):
        """One run gives the expected file, the next changes nothing."""
        before = os.stat(self.file).st_ino if os.path.exists(self.file) else None
        run = self.run_command()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.read(), expected)
        self.assertNotEqual(os.stat(self.file).st_ino, before, "replaced, not written into")
        self.assertEqual(os.listdir(self.home.name), [".xscreensaver"], "nothing left beside it")
        self.assert_kept(expected)

    def assert_kept(self, data):
        inode = os.stat(self.file).st_ino
        run = self.run_command()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn(b"already", run.stdout)
        self.assertEqual(self.read(), data)
        self.assertEqual(os.stat(self.file).st_ino, inode, "not even rewritten")

    def test_adds_the_entry_after_the_last_one(self):
        for name, before, after in ADDS:
            with self.subTest(name):
                self.write(before)
                self.assert_added(after)

    def test_leaves_a_list_that_names_orbivane(self):
        for name, data in KEEPS:
            with self.subTest(name):
                self.write(data)
                self.assert_kept(data)

    def test_makes_a_missing_file_from_the_system_list(self):
        self.run_command()
        made = self.read()
        lines = system_list()
        self.assertTrue(made.startswith(b"# XScreenSaver Preferences File\n"), made[:80])
        expected_list = lines[:-1] + [lines[-1][:-1] + b"\\\n", ENTRY + b"\n"]
        self.assertTrue(made.endswith(b"\n\n" + b"".join(expected_list)), made[-400:])
        umask = os.umask(0)
        os.umask(umask)
        self.assertEqual(os.stat(self.file).st_mode & 0o777, 0o666 & ~umask)
        self.assert_kept(made)

    def test_gives_a_file_without_a_list_the_system_one(self):
        self.write(SETTINGS.rstrip(b"\n"))
        self.run_command()
        lines = system_list()
        expected_list = lines[:-1] + [lines[-1][:-1] + b"\\\n", ENTRY + b"\n"]
        self.assertEqual(self.read(), SETTINGS + b"\n" + b"".join(expected_list))

    def test_keeps_the_files_mode(self):
        self.write(b"programs: maze \\n\n", mode=0o640)
        self.assertEqual(self.run_command().returncode, 0)
        self.assertEqual(os.stat(self.file).st_mode & 0o777, 0o640)

    def test_changes_the_target_of_a_linked_file(self):
        target = os.path.join(self.home.name, "dotfiles", "xscreensaver")
        os.mkdir(os.path.dirname(target))
        with open(target, "wb") as out:
            out.write(b"programs: maze \\n\n")
        os.symlink("dotfiles/xscreensaver", self.file)
        self.assertEqual(self.run_command().returncode, 0)
        self.assertTrue(os.path.islink(self.file))
        self.assertEqual(self.read(target), b"programs: maze \\n\\\n" + ENTRY + b"\n")
        self.assertEqual(os.listdir(os.path.dirname(target)), ["xscreensaver"])

    def test_refuses_what_it_cannot_do_and_changes_nothing(self):
        crlf = b"programs: \\\r\n  maze --root \\n\\\r\n  gears --root \\n\r\n"
        cases = [("a list with DOS line ends", crlf, b"DOS line ends"),
                 ("a link into a missing folder", None, b"cannot write")]
        for name, data, message in cases:
            with self.subTest(name):
                if data is None:
                    os.remove(self.file)
                    os.symlink("missing/xscreensaver", self.file)
                else:
                    self.write(data)
                run = self.run_command()
                self.assertEqual(run.returncode, 1)
                self.assertIn(message, run.stderr)
                self.assertEqual(run.stdout, b"")
                if data is not None:
                    self.assertEqual(self.read(), data)
                self.assertEqual(os.listdir(self.home.name), [".xscreensaver"])

    def test_waits_for_the_settings_dialog_to_close(self):
        # A program of that name, running as this user with this home, is all
        # it looks for; one with another home changes nothing.
        dialog = os.path.join(self.home.name, "xscreensaver-settings")
        os.symlink("/bin/sleep", dialog)
        elsewhere = subprocess.Popen([dialog, "60"], env={"HOME": "/nonexistent"})
        self.addCleanup(elsewhere.wait)
        self.addCleanup(elsewhere.kill)
        self.write(b"programs: maze \\n\n")
        self.assertEqual(self.run_command().returncode, 0)
        self.write(b"programs: maze \\n\n")
        sleeper = subprocess.Popen([dialog, "60"], env={"HOME": self.home.name})
        self.addCleanup(sleeper.wait)
        self.addCleanup(sleeper.kill)
        run = self.run_command()
        self.assertEqual(run.returncode, 1)
        self.assertIn(b"close xscreensaver-settings first", run.stderr)
        self.assertEqual(self.read(), b"programs: maze \\n\n")

    def test_usage(self):
        run = self.run_command("--help")
        self.assertEqual(run.returncode, 0)
        self.assertIn(b"Only One Screen Saver", run.stdout)
        run = self.run_command("--force")
        self.assertEqual(run.returncode, 1)
        self.assertTrue(run.stderr.startswith(b"orbivane-add-to-xscreensaver: unknown option "
                                              b"--force\nusage:"), run.stderr)
        self.assertFalse(os.path.exists(self.file))


if __name__ == "__main__":
    COMMAND = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:])
