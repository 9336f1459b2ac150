#!/usr/bin/python3
"""Checks the manifest of each Windows program, read back from the file with pefile: one
RT_MANIFEST resource with id 1, the one Windows reads before it starts a program, that names the
program in the project's version and asks for Common Controls 6, the user's own rights
(asInvoker), every Windows from Vista to 10/11 and system DPI awareness; with it, the program
imports the common controls' library, which Windows XP needs loaded before it makes the
controls of version 6.

Usage: check_manifest.py EXE...
"""
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

import pe_resources

if len(sys.argv) < 2:
    sys.exit("usage: check_manifest.py EXE...")
EXE_PATHS = [os.path.abspath(path) for path in sys.argv[1:]]
del sys.argv[1:]

CREATEPROCESS_MANIFEST_RESOURCE_ID = 1
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
WINDOWS_SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
COMMON_CONTROLS_6 = {"type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
                     "processorArchitecture": "x86", "publicKeyToken": "6595b64144ccf1df", "language": "*"}
SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}": "Windows Vista",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}


def manifest_resources(resources):
    return [key for key in resources if key[0] == pe_resources.RT_MANIFEST]


class Manifest(unittest.TestCase):
    def setUp(self):
        self.programs = []
        for path in EXE_PATHS:
            image = pefile.PE(path)
            self.programs.append((os.path.basename(path), image, pe_resources.data(image)))

    def manifests(self):
        """(exe name, manifest text, its root element) of each program that has one manifest."""
        found = []
        for exe, _, resources in self.programs:
            keys = manifest_resources(resources)
            if len(keys) == 1:
                text = resources[keys[0]].decode("utf-8")
                found.append((exe, text, ElementTree.fromstring(text)))
        return found

    def test_each_program_has_one_manifest_with_id_1(self):
        for exe, _, resources in self.programs:
            with self.subTest(exe=exe):
                self.assertEqual([key[1] for key in manifest_resources(resources)],
                                 [CREATEPROCESS_MANIFEST_RESOURCE_ID])

    def test_names_the_program_in_the_project_version(self):
        version = ".".join(str(n) for n in pe_resources.project_version())
        for exe, _, root in self.manifests():
            with self.subTest(exe=exe):
                self.assertEqual(root.tag, ASM_V1 + "assembly")
                self.assertEqual(root.get("manifestVersion"), "1.0")
                identity = root.find(ASM_V1 + "assemblyIdentity")
                self.assertEqual({key: identity.get(key) for key in ("type", "version", "processorArchitecture")},
                                 {"type": "win32", "version": version, "processorArchitecture": "x86"})
                self.assertEqual(identity.get("name"), "mevrat." + exe[:-len(".exe")])

    def test_asks_for_common_controls_6(self):
        for exe, _, root in self.manifests():
            with self.subTest(exe=exe):
                assemblies = root.findall(ASM_V1 + "dependency/" + ASM_V1 + "dependentAssembly/" + ASM_V1 + "assemblyIdentity")
                self.assertEqual([dict(a.attrib) for a in assemblies], [COMMON_CONTROLS_6])

    def test_runs_as_the_user_who_starts_it(self):
        for exe, _, root in self.manifests():
            with self.subTest(exe=exe):
                levels = root.findall("/".join(ASM_V3 + step for step in (
                    "trustInfo", "security", "requestedPrivileges", "requestedExecutionLevel")))
                self.assertEqual([dict(level.attrib) for level in levels], [{"level": "asInvoker", "uiAccess": "false"}])

    def test_names_every_windows_from_vista_to_11(self):
        for exe, _, root in self.manifests():
            with self.subTest(exe=exe):
                systems = root.findall(COMPATIBILITY + "compatibility/" + COMPATIBILITY + "application/"
                                       + COMPATIBILITY + "supportedOS")
                ids = [system.get("Id").lower() for system in systems]
                self.assertEqual(sorted(ids), sorted(SUPPORTED_OS), [SUPPORTED_OS.get(i, i) for i in ids])

    def test_is_aware_of_the_system_dpi(self):
        for exe, _, root in self.manifests():
            with self.subTest(exe=exe):
                settings = root.findall(ASM_V3 + "application/" + ASM_V3 + "windowsSettings/" + WINDOWS_SETTINGS_2005 + "dpiAware")
                self.assertEqual([setting.text.strip() for setting in settings], ["true"])
                # Per-monitor awareness would ask the program to lay itself out again on each move.
                self.assertNotIn("dpiAwareness", ElementTree.tostring(root, encoding="unicode"))

    def test_no_element_declares_two_namespaces(self):
        # The side-by-side loader of Windows XP fails on an element that does.
        for exe, text, _ in self.manifests():
            with self.subTest(exe=exe):
                tags = re.findall(r"<[A-Za-z][^>]*>", text)
                self.assertEqual([tag for tag in tags if len(re.findall(r"\sxmlns[:=]", tag)) > 1], [])

    def test_imports_the_common_controls_library(self):
        for exe, image, _ in self.programs:
            with self.subTest(exe=exe):
                dlls = {entry.dll.decode("ascii").lower(): [symbol.name for symbol in entry.imports]
                        for entry in image.DIRECTORY_ENTRY_IMPORT}
                self.assertIn(b"InitCommonControls", dlls.get("comctl32.dll", []))


if __name__ == "__main__":
    unittest.main(verbosity=2)
