"""Keys, signatures and the update feed that releases are offered in."""

import base64
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree

from place import ROOT

sys.path.insert(0, os.path.join(ROOT, "packaging"))

# pylint: disable=wrong-import-position
import appcast
import changelog
import signing

# The first example of RFC 8032, 7.1: the seed within its PKCS #8 form, and the public half.
SEED = "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60"
PUBLIC = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a"

SPARKLE = "{urn:tarnwick:feed}"


class FeedTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        self.key = os.path.join(self.folder, "key.pem")
        encoded = base64.b64encode(bytes.fromhex(f"302e020100300506032b657004220420{SEED}")).decode()
        self.write("key.pem", f"-----BEGIN PRIVATE KEY-----\n{encoded}\n-----END PRIVATE KEY-----\n")
        os.chmod(self.key, 0o600)

    def write(self, name, text):
        path = os.path.join(self.folder, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path


class SigningTests(FeedTest):
    def refusal(self, path, tree="/nowhere"):
        with self.assertRaises(signing.SigningError) as caught:
            signing.checked_key(path, tree)
        return str(caught.exception)

    def testThePublicHalfIsThatOfTheStandardsExample(self):
        self.assertEqual(
            signing.public_key(self.key), base64.b64encode(bytes.fromhex(PUBLIC)).decode()
        )

    def testSignsTheBytesOfTheFile(self):
        path = self.write("file", "Some bytes.\n")
        signed = os.path.join(self.folder, "signature")
        with open(signed, "wb") as file:
            file.write(base64.b64decode(signing.signature(self.key, path)))
        self.assertEqual(self.verify(path, signed), 0)
        self.write("file", "Other bytes.\n")
        self.assertNotEqual(self.verify(path, signed), 0)

    def verify(self, path, signed):
        command = ("openssl", "pkeyutl", "-verify", "-rawin", "-inkey", self.key)
        command += ("-in", path, "-sigfile", signed)
        return subprocess.run(command, capture_output=True, check=False).returncode

    def testTakesAKeyThatLiesOutsideOfTheTree(self):
        self.assertEqual(signing.checked_key(self.key, "/nowhere"), os.path.realpath(self.key))

    def testRefusesAKeyWithinTheTree(self):
        self.assertEqual(
            self.refusal(self.key, self.folder),
            f"The key {self.key} is inside the source tree, where it might be committed.",
        )
        link = os.path.join(self.folder, "link")
        os.symlink(self.folder, link)
        self.assertIn("is inside the source tree", self.refusal(self.key, link))

    def testRefusesAKeyThatOthersCanRead(self):
        os.chmod(self.key, 0o640)
        self.assertEqual(
            self.refusal(self.key), f'Others can read the key {self.key}; run "chmod 600" on it.'
        )

    def testRefusesWhatIsNoKeyOrOfAnotherKind(self):
        other = os.path.join(self.folder, "other.pem")
        self.assertEqual(self.refusal(other), f"The key {other} does not exist.")
        self.write("other.pem", "Not a key.\n")
        os.chmod(other, 0o600)
        self.assertIn("openssl pkey failed: ", self.refusal(other))
        subprocess.run(("openssl", "genpkey", "-algorithm", "x25519", "-out", other), check=True)
        self.assertEqual(self.refusal(other), f"{other} is not an Ed25519 key.")


class AppcastTests(FeedTest):
    def item(self, version):
        release = changelog.Release(version, datetime.date(2026, 5, 2), True, [])
        package = self.write(f"tarnwick_{version}.deb", "Seven b")
        url = f"https://example.org/files/tarnwick_{version}.deb"
        return appcast.item(release, "<p>A & B</p>", package, url, "c2lnbmF0dXJl")

    def parsed(self, text):
        return xml.etree.ElementTree.fromstring(text).findall("./channel/item")

    def testAnItemTellsAllThatIsVerified(self):
        (item,) = self.parsed(appcast.feed(self.item("1.1.0")))
        self.assertEqual(item.findtext("title"), "Tarnwick 1.1.0")
        self.assertEqual(item.findtext(f"{SPARKLE}version"), "1.1.0")
        self.assertEqual(item.findtext(f"{SPARKLE}shortVersionString"), "1.1.0")
        self.assertEqual(item.findtext("pubDate"), "Sat, 02 May 2026 00:00:00 +0000")
        self.assertEqual(item.findtext("description"), "<p>A & B</p>")
        self.assertEqual(
            item.find("enclosure").attrib,
            {
                "url": "https://example.org/files/tarnwick_1.1.0.deb",
                "length": "7",
                "type": "application/vnd.debian.binary-package",
                f"{SPARKLE}os": "linux",
                f"{SPARKLE}edSignature": "c2lnbmF0dXJl",
            },
        )

    def testThePrefixIsTheOneThatProgramsLookFor(self):
        text = appcast.feed(self.item("1.1.0"))
        self.assertIn("<sparkle:version>1.1.0</sparkle:version>", text)
        self.assertIn(' sparkle:edSignature="c2lnbmF0dXJl"', text)

    def testKeepsEarlierItemsAfterTheNewOne(self):
        before = self.write("before.xml", appcast.feed(self.item("1.0.0")))
        text = appcast.feed(self.item("1.1.0"), before)
        versions = [item.findtext(f"{SPARKLE}version") for item in self.parsed(text)]
        self.assertEqual(versions, ["1.1.0", "1.0.0"])
        self.assertIn("<sparkle:version>1.0.0</sparkle:version>", text)

    def testReplacesAnEarlierItemOfTheSameVersion(self):
        before = self.write("before.xml", appcast.feed(self.item("1.1.0")))
        self.assertEqual(len(self.parsed(appcast.feed(self.item("1.1.0"), before))), 1)

    def testRefusesAnEarlierFeedThatIsNone(self):
        for text, reason in (
            ("", "is not XML: no element found: line 1, column 0."),
            ("<html/>", "is not RSS."),
            ("<rss><channel><item/></channel></rss>", "has an item without a version."),
        ):
            before = self.write("before.xml", text)
            with self.assertRaises(appcast.AppcastError) as caught:
                appcast.feed(self.item("1.1.0"), before)
            self.assertEqual(str(caught.exception), f"{before} {reason}")


if __name__ == "__main__":
    unittest.main()
