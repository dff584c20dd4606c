# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# make            lists these targets; only the targets below install anything
# make run        installs what is missing, builds, starts the window
# make setup-all  installs what every target needs, in one go (CI does this before its targets)
# make test       the same set-up, then every test, headless
# make test-setup  every profile's packages install together, from nothing, on Debian 12, 13
#                 and unstable (apt works the install out; nothing is installed)
# make test-asan  every test again under AddressSanitizer and UndefinedBehaviorSanitizer
# make fuzz       fuzzes text to number against a reference for FUZZ_SECONDS (default 60)
# make test-stress  the default, X11 desktops and Wayland suites, each test STRESS_REPEAT
#                 times (default 5) until it fails, on a busy machine (tools/under-load)
# make monkey     a long run of random user actions (MONKEY_ACTIONS, MONKEY_SECONDS, MONKEY_SEED)
# make bench      start-up to idle, footprint and the user's waits against a bare Qt window
#                 with the program's faces and one with Qt's default face, and each handler's cost
# make dist       the upstream source tarball, without debian/: build/dist/addquiz-VERSION.tar.gz
# make source-package  the Debian source package from it, in build/package
# make package    the Debian package in build/package, built as Debian builds it, lintian-checked
# make test-package  its autopkgtest: installs the .deb here (as root or with sudo), starts it
# make test-package-releases  the package built, tested, lintian- and piuparts-checked in clean
#                 Debian 12, Debian 13 and unstable chroots
# make test-packages  both, as CI runs them: test-package-releases, then the autopkgtest here
#                 of the package built in the chroot of this machine's release
# make test-licences  every file carries its licence (reuse lint)
# make test-access  ibus, fcitx5 and Orca, the real clients, on desktops the tests start
# make windows    the Windows program, cross-built against a static Qt built once from
#                 Debian's source: build/windows/addquiz.exe, a portable .zip, an installer
# make test-windows  the suites that need no display server under Wine, the program on an
#                 Xvfb with openbox, and the installer installed and removed again
# make bench-windows  exec to window mapped under Wine against the bare Qt window built alike
# make test-desktops  the message windows under the desktops that users run, X11 and Wayland
# make test-desktops-x11  the same under openbox, xfwm4, KWin, metacity, mutter and awesome
#                 on Xvfb
# make test-desktops-wayland  the message windows and DESKTOP_CLOSES closes of the program
#                 (default 100, hangs counted) under weston, sway, kwin_wayland and GNOME Shell,
#                 headless,
#                 and 18,000 message windows closed under weston
# make test-release RELEASE=trixie  `make test` again in a clean chroot of that Debian release
#                 (as root), on a copy of the tree; TARGETS="test bench" runs others there
# make test-unstable  the same for RELEASE=unstable (UNSTABLE_TARGETS, default test)
# make web        the program for a browser in build/web/site, built in a Debian unstable
#                 chroot (as root); the chroot and its Qt are cached
# make test-web   the site served on 127.0.0.1 and used in every engine Debian has: Chromium
#                 (desktop, phone, tablet), Firefox ESR and WebKitGTK; and as an app on a slow
#                 phone: its progress, a second start offline, an update, installable
# make test-web-orca  what Orca says of the site in Firefox ESR and Chromium; not in CI: on a
#                 busy machine Orca misses some of the browsers' focus changes (docs/accessibility.md)

FUZZ_SECONDS ?= 60
STRESS_REPEAT ?= 5
DESKTOP_CLOSES ?= 100
MONKEY_ACTIONS ?= 200000
MONKEY_SECONDS ?= 600
MONKEY_SEED ?= $(shell od -An -N4 -tu4 /dev/urandom | tr -d ' ')

.PHONY: help run test test-asan fuzz monkey bench package setup build build-asan

help:
	@sed -n 's/^# \(make\|     \)/\1/p' Makefile

run: build
	build/default/src/addquiz

test: build
	ctest --preset default

test-asan: build-asan
	ctest --preset asan

fuzz: setup
	@tools/install-packages pkg.addquiz.devel pkg.addquiz.fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	mkdir -p build/fuzz/corpus
	build/fuzz/tests/fuzz/fuzz_strtoint -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    build/fuzz/corpus tests/fuzz/corpus

# The run stops at whichever limit comes first; QtTest's watchdog gets two minutes more.
monkey: build
	MONKEY_ACTIONS=$(MONKEY_ACTIONS) MONKEY_SECONDS=$(MONKEY_SECONDS) MONKEY_SEED=$(MONKEY_SEED) \
	    QTEST_FUNCTION_TIMEOUT=$$((($(MONKEY_SECONDS) + 120) * 1000)) QT_QPA_PLATFORM=offscreen \
	    build/default/tests/system/tst_monkey

bench: setup
	cmake --preset release
	cmake --build --preset release
	build/release/bench/bench_startup --runs 30 --clicks 30 build/release/src/addquiz \
	    build/release/bench/bench_reference build/release/bench/bench_reference_bare
	QT_QPA_PLATFORM=offscreen build/release/bench/bench_handlers

# The upstream tarball, without debian/: build/dist/addquiz-VERSION.tar.gz.
.PHONY: dist
dist:
	tools/make-dist build/dist

# The source package as a distribution gets it: the upstream tarball renamed to the .orig
# tarball, unpacked, with debian/ beside it. dpkg-buildpackage writes its results beside the
# source tree, so everything stays inside the clone, in build/package.
version = $(shell awk '/^project.addquiz VERSION / { print $$3 }' CMakeLists.txt)
package_dir = build/package
package_source = $(package_dir)/addquiz-$(version)

.PHONY: source-package
source-package: dist
	rm -rf $(package_dir)
	mkdir -p $(package_dir)
	cp build/dist/addquiz-$(version).tar.gz $(package_dir)/addquiz_$(version).orig.tar.gz
	tar -xzf $(package_dir)/addquiz_$(version).orig.tar.gz -C $(package_dir)
	tar -c --exclude-vcs debian | tar -x -C $(package_source)
	cd $(package_dir) && dpkg-source -b addquiz-$(version)

package: setup source-package
	cd $(package_source) && dpkg-buildpackage -us -uc -j8
	lintian $$(tools/lintian-options) $(package_dir)/addquiz_*.changes

.PHONY: test-package
test-package: package
	tools/test-package $(package_dir) $(package_source)

# The package built, tested and linted in clean Debian 12, 13 and unstable chroots, each with
# its own lintian, and piuparts on each result: build/releases/RELEASE.
.PHONY: test-package-releases
test-package-releases: source-package
	@tools/install-packages pkg.addquiz.devel pkg.addquiz.releases
	rm -rf build/releases
	tools/test-package-releases $(package_dir)/addquiz_$(version)-*.dsc build/releases bookworm trixie unstable

# On a machine of one of those releases, `make package` would build the same package again
# (byte for byte: the builds are reproducible), so its autopkgtest takes the one built in
# the clean chroot; a machine of another release builds its own.
.PHONY: test-packages
test-packages: test-package-releases
	@release=$$(. /etc/os-release && echo "$$VERSION_CODENAME"); \
	if [ -d "build/releases/$$release" ]; then \
	    echo "tools/test-package build/releases/$$release $(package_source)"; \
	    tools/test-package "build/releases/$$release" $(package_source); \
	else \
	    $(MAKE) test-package; \
	fi

build: setup
	cmake --preset default
	cmake --build --preset default

build-asan: setup
	cmake --preset asan
	cmake --build --preset asan

# The packages come from debian/control's Build-Depends, with the developer's profile.
setup:
	@tools/install-packages pkg.addquiz.devel

# Every profile at once, in one apt run: what CI installs before its targets start.
all_profiles = devel fuzz desktops access windows web releases

.PHONY: setup-all test-setup
setup-all:
	@tools/install-packages $(addprefix pkg.addquiz.,$(all_profiles))

test-setup:
	tools/check-install-together "$(addprefix pkg.addquiz.,$(all_profiles))" bookworm trixie unstable

# Installs the clients (the profile pkg.addquiz.access) and the Chinese locale they run under.
.PHONY: test-access
test-access: build
	@tools/install-packages pkg.addquiz.devel pkg.addquiz.access
	@tools/make-locale zh_CN.UTF-8
	ctest --preset access

# The static Qt takes long only the first time: it is kept in the user's cache folder. The
# toolchain file finds it through ADDQUIZ_WINDOWS_PREFIX, also when the build configures anew.
# A build configured against another Qt (its options changed) configures afresh: CMake's cache
# would go on finding the old one's packages.
.PHONY: windows test-windows setup-windows
windows: setup-windows
	prefix=$$(tools/build-windows-qt) && export ADDQUIZ_WINDOWS_PREFIX="$$prefix" && \
	    if grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$$prefix" build/windows/cmake/CMakeCache.txt \
	        2>/dev/null; then fresh=; else fresh=--fresh; fi && \
	    cmake --preset windows $$fresh && cmake --build --preset windows

# Four suites at a time share one running wineserver, which each start alone would wait for.
test-windows: windows
	ctest --preset windows -j4
	tools/test-windows build/windows

# The Linux benchmark starts both Windows programs under Wine, on an Xvfb of its own.
.PHONY: bench-windows
bench-windows: windows
	cmake --preset release
	cmake --build --preset release --target bench_startup
	build/release/bench/bench_startup --runs 15 --under windows/wine-run build/windows/addquiz.exe \
	    build/windows/cmake/bench/bench_reference.exe

setup-windows: setup
	@tools/install-packages pkg.addquiz.devel pkg.addquiz.windows

.PHONY: test-licences
test-licences: setup
	reuse lint

.PHONY: test-desktops test-desktops-x11
test-desktops: test-desktops-x11 test-desktops-wayland

test-desktops-x11: build
	@tools/install-packages pkg.addquiz.devel pkg.addquiz.desktops
	ctest --preset desktops-x11

# A build of its own: the compositors' helpers need packages that `make test` does not.
desktops_wayland_build = build/desktops-wayland

.PHONY: test-desktops-wayland desktops-wayland-build
desktops-wayland-build: setup
	@tools/install-packages pkg.addquiz.devel pkg.addquiz.desktops
	cmake --preset default -B $(desktops_wayland_build) -DADDQUIZ_DESKTOP_TESTS=ON
	cmake --build $(desktops_wayland_build) --target addquiz weston_seat weston_control fake-input \
	    tst_messageboxandowner

test-desktops-wayland: desktops-wayland-build
	status=0; for compositor in weston sway kwin gnome; do \
	    tests/wayland/compositors/check-compositor $$compositor $(desktops_wayland_build) \
	        $(DESKTOP_CLOSES) || status=1; \
	done; \
	ctest --test-dir $(desktops_wayland_build) -L closing-messages -j 12 --output-on-failure \
	    || status=1; \
	exit $$status
# A test that fails only on a busy machine waits for a time, not for its event. Each suite
# runs as often as asked, on a machine kept busy and with its processes paused at random
# (tools/under-load); of the long Wayland run, one of its parallel copies, and each
# compositor's check with fewer closes.
.PHONY: test-stress
test-stress: build desktops-wayland-build
	tools/under-load sh -c 'status=0; repeat="--repeat until-fail:$(STRESS_REPEAT)"; \
	    ctest --preset default $$repeat || status=1; \
	    ctest --preset desktops-x11 $$repeat || status=1; \
	    ctest --test-dir $(desktops_wayland_build) -R "^closing_messages_1_wayland$$" \
	        --output-on-failure $$repeat || status=1; \
	    for run in $$(seq $(STRESS_REPEAT)); do \
	        for compositor in weston sway kwin gnome; do \
	            tests/wayland/compositors/check-compositor $$compositor $(desktops_wayland_build) 20 \
	                || status=1; \
	        done; \
	    done; \
	    exit $$status'

TARGETS ?= test
UNSTABLE_TARGETS ?= $(TARGETS)

.PHONY: test-release test-unstable
test-release: setup
	@[ -n "$(RELEASE)" ] || { echo "make test-release RELEASE=trixie (or bookworm, unstable)"; exit 2; }
	tools/test-release $(RELEASE) $(TARGETS)

test-unstable: setup
	tools/test-release unstable $(UNSTABLE_TARGETS)

.PHONY: web test-web
web:
	@tools/install-packages pkg.addquiz.devel
	web/build-site build/web/site

# Side by side: neither judges a time unless asked. Each takes the window's description as the
# site's build read it (tests/support/says.py).
.PHONY: test-web-orca
test-web test-web-orca: export ADDQUIZ_BUILD_DIR = build/web/program-jspi
test-web: web
	@tools/install-packages pkg.addquiz.devel pkg.addquiz.web
	web/test-app build/web/site & app=$$!; status=0; \
	    web/test-site build/web/site || status=1; wait $$app || status=1; exit $$status

test-web-orca: web
	@tools/install-packages pkg.addquiz.devel pkg.addquiz.web pkg.addquiz.access
	@tools/make-locale zh_CN.UTF-8
	web/test-orca build/web/site
