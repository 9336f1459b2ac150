# make        builds the Windows program, build/win32/mevrat.exe
# make test   installs what the tests need when it is missing, builds and runs every test
.PHONY: all run package package-check win32 native sanitize test unit-tests fuzz e2e win32-checks screenshots
.PHONY: mevratc-wine-check bench test-prerequisites

# The CPUs this process may use (nproc follows taskset and the like), not all the machine's.
NPROC := $(shell nproc 2>/dev/null || echo 2)

all: win32

# Opens the program under Wine (without a display: shows the typical use and saves a picture).
run:
	tools/run

# build/mevrat-<version>-win32.zip: both programs, the sample data.txt and profil.csv,
# vymenik-vzor.txt, CTIMNE.txt.
package: win32
	tools/package

# The package unpacked into an empty folder and used as CTIMNE.txt says.
package-check: package
	tests/package/check "$$(tools/package)"

win32:
	cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build/win32 -j $(NPROC)

# The native build with its tests and the benchmark; mevratc alone needs neither (README).
native:
	cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release -DMEVRAT_TESTS=ON -DMEVRAT_BENCH=ON >/dev/null
	cmake --build build/native -j $(NPROC)

sanitize:
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DMEVRAT_SANITIZE=ON -DMEVRAT_TESTS=ON >/dev/null
	cmake --build build/sanitize -j $(NPROC)

unit-tests: native sanitize
	cd build/native && ctest --output-on-failure -j $(NPROC)
	cd build/sanitize && ctest --output-on-failure -j $(NPROC)

# libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer), each run for
# FUZZ_SECONDS: make fuzz FUZZ_SECONDS=600
FUZZ_SECONDS ?= 60
fuzz:
	cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVRAT_SANITIZE=ON -DMEVRAT_FUZZ=ON >/dev/null
	cmake --build build/fuzz -j $(NPROC)
	tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# End-to-end tests of the Windows program: the real exe under Wine on a virtual X screen.
e2e: win32
	tests/e2e/run

# Checks of the Windows build: PE header and resources of mevrat.exe; mevrat.exe and mevratc.exe
# stripped and importing only what Windows XP SP3 has; the model's results under Wine byte for
# byte against the native build's.
win32-checks: native win32
	tests/win32/run_checks build/native build/win32

# docs/main-dialog.png and docs/about-box.png, taken under Wine on a virtual X screen, and
# docs/mevratc-report.png, mevratc's report as headless Chromium shows it.
screenshots: test-prerequisites
	$(MAKE) --no-print-directory win32 native
	tools/screenshots
	tools/report-picture build/native/mevratc/mevratc

# mevratc.exe under Wine against the native mevratc, byte for byte.
mevratc-wine-check: native win32
	tests/mevratc/wine-check build/native/mevratc/mevratc build/win32/mevratc/mevratc.exe

# mevratc's speed: the per-row benchmark and a 10-million-row profile against awk.
bench: test-prerequisites
	$(MAKE) --no-print-directory native
	bench/run build/native

# Installs the Debian packages that the tests and the benchmark need, when any is missing
# (it says which, and why).
test-prerequisites:
	tools/install-prerequisites test

test: test-prerequisites
	$(MAKE) --no-print-directory unit-tests fuzz win32-checks mevratc-wine-check package-check
	$(MAKE) --no-print-directory e2e
