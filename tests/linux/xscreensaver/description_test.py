#!/usr/bin/python3
"""Checks orbivane.xml, the description XScreenSaver's settings dialog reads.

It has the shape of the hack descriptions Debian installs, and every option it
can write is one the hack takes: each choice, run through the hack's command
line and settings start-up (option_probe), gives the setting it names, with
nothing on stderr, and the dialog's defaults are the hack's. The man page names
every option, and the hack's usage lists the options of the man page.

Usage: description_test.py <orbivane.xml> <orbivane.6> <option_probe>
"""
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

XML_PATH = MAN_PATH = PROBE = ""
WIDGETS = {"command", "select", "option", "number", "boolean", "file", "string",
           "hgroup", "vgroup", "_description"}
CAMERA_FLIGHTS = ["quick travelling through solar system", "slowly across the system",
                  "space race", "fly and fly and fly", "planet jumping"]


def probe(arguments):
    """The settings the hack starts with for these arguments, and its stderr."""
    run = subprocess.run([PROBE] + arguments, capture_output=True, text=True, timeout=30,
                         check=True)
    settings = dict(line.split("=", 1) for line in run.stdout.splitlines())
    return settings, run.stderr


def words(argument):
    """An argument string of the description as the daemon's shell splits it."""
    return argument.split()


class DescriptionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = ElementTree.parse(XML_PATH).getroot()
        cls.defaults, errors = probe([])
        assert errors == "", errors

    def widgets(self, tag):
        return list(self.root.iter(tag))

    def changed(self, argument):
        """The settings an argument string changes from the defaults."""
        settings, errors = probe(words(argument))
        self.assertEqual(errors, "", argument)
        return {name: value for name, value in settings.items()
                if self.defaults[name] != value}

    def test_has_the_shape_of_debians_hack_descriptions(self):
        self.assertEqual(self.root.tag, "screensaver")
        self.assertEqual(self.root.get("name"), "orbivane")
        self.assertEqual(self.root.get("_label"), "Orbivane")
        self.assertEqual(self.root.get("gl"), "yes")
        self.assertEqual([c.get("arg") for c in self.widgets("command")], ["--root"])
        self.assertTrue(self.root.find("_description").text.strip())
        for element in self.root.iter():
            if element is not self.root:
                self.assertIn(element.tag, WIDGETS)

    def test_the_camera_flights_in_their_order(self):
        (select,) = [s for s in self.widgets("select") if s.get("id") == "camera"]
        options = select.findall("option")
        self.assertEqual([o.get("_label") for o in options], CAMERA_FLIGHTS)
        for index, option in enumerate(options):
            argument = option.get("arg-set")
            if argument is None:
                self.assertEqual(self.defaults["camera-settings"], str(index),
                                 "the option without arguments is the hack's default")
            else:
                self.assertEqual(self.changed(argument), {"camera-settings": str(index)})

    def test_every_check_box_turns_its_setting_from_the_default(self):
        for box in self.widgets("boolean"):
            argument = box.get("arg-set") or box.get("arg-unset")
            changed = self.changed(argument)
            self.assertTrue(changed, argument)
            expected = "1" if box.get("arg-set") else "0"
            if argument != "--mute":
                self.assertEqual(set(changed.values()), {expected}, argument)

    def test_mute_silences_every_sound(self):
        settings, errors = probe(["--custom-audio", "1", "--mute"])
        self.assertEqual(errors, "")
        self.assertEqual([settings[n] for n in ("audio", "custom-audio", "engine")],
                         ["0", "0", "0"])

    def test_every_number_defaults_as_the_hack_and_reaches_its_ends(self):
        for number in self.widgets("number"):
            argument = number.get("arg")
            option = words(argument)[0].lstrip("-")
            self.assertEqual(self.defaults[option], number.get("default"), argument)
            for end in (number.get("low"), number.get("high")):
                settings, errors = probe(words(argument.replace("%", end)))
                self.assertEqual(errors, "", argument)
                self.assertEqual(settings[option], end, argument)

    def test_the_camera_speed_runs_from_slow_to_fast(self):
        (speed,) = [n for n in self.widgets("number") if n.get("id") == "speed"]
        self.assertEqual((speed.get("_low-label"), speed.get("_high-label")), ("Slow", "Fast"))
        self.assertEqual((speed.get("low"), speed.get("high")), ("0", "5"))

    def test_the_file_names_the_custom_soundtrack(self):
        (chooser,) = self.widgets("file")
        path = "/home/someone/Music/space.mp3"
        self.assertEqual(self.changed(chooser.get("arg").replace("%", path)),
                         {"audio-path": path})

    def test_the_man_page_names_every_option(self):
        with open(MAN_PATH, encoding="utf-8") as page:
            text = page.read().replace("\\-", "-")
        arguments = [w.get(a) for w in self.root.iter() for a in ("arg", "arg-set", "arg-unset")
                     if w.get(a)]
        for argument in arguments:
            self.assertIn(words(argument)[0], text, argument)


    def test_the_usage_lists_the_options_of_the_man_page(self):
        with open(MAN_PATH, encoding="utf-8") as page:
            text = page.read().replace("\\-", "-")
        options_section = text.split(".SH OPTIONS", 1)[1].split("\n.SH ", 1)[0]
        documented = set(re.findall(r"^\.B[IR]? (--[a-z-]+)", options_section, re.MULTILINE))
        usage = subprocess.run([PROBE, "--help"], capture_output=True, text=True, timeout=30,
                               check=True).stdout
        listed = set(re.findall(r"(?<![\w-])(--[a-z-]+)", usage))
        self.assertGreater(len(documented), 20)
        self.assertEqual(listed, documented)


if __name__ == "__main__":
    XML_PATH, MAN_PATH, PROBE = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])
