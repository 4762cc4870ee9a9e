# SPDX-License-Identifier: GPL-3.0-or-later
# make run    build and start Kelvara (the desktop window)
# make test   build and run every test (release and sanitizer builds)
# make bench  build and run the benchmarks
# make screenshots  render every window offscreen into docs/screenshots
# make chartshots   draw the cycle diagrams and the GAX profile window into docs/screenshots
# make package      build the Debian package build/release/kelvara_VERSION_ARCH.deb
# make install      install into /usr/local (PREFIX=... to choose; DESTDIR=... to stage)
# make uninstall    remove what make install put
.PHONY: all deps build run test test-release test-asan bench screenshots chartshots package install uninstall clean

all: build

deps:
	@scripts/install-deps

build/release/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset release

build/asan/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset asan

build: deps build/release/build.ninja
	cmake --build --preset release

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: no display here; the window needs a desktop session (or try: xvfb-run -a ./build/release/kelvara)"; \
	  exit 1; fi
	./build/release/kelvara

# Renders every window offscreen into docs/screenshots/*.png.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./build/release/kelvara-screenshots docs/screenshots
	QT_QPA_PLATFORM=offscreen ./build/release/kelvara-chartshots docs/screenshots
	pdftoppm -r 60 -png docs/screenshots/report.pdf docs/screenshots/report

test: test-release test-asan

test-release: deps build/release/build.ninja
	cmake --build --preset release
	ctest --preset release

test-asan: deps build/asan/build.ninja
	cmake --build --preset asan
	ctest --preset asan

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.05; done

chartshots: deps build/release/build.ninja
	cmake --build --preset release --target kelvara-chartshots
	./build/release/kelvara-chartshots docs/screenshots

package: build
	cd build/release && cpack -G DEB
	@ls build/release/kelvara_*.deb

# Straight into a system (no DESTDIR), the desktop's caches learn of the file type,
# the entry and the icon at once; a package leaves that to its installer's triggers.
PREFIX ?= /usr/local
define refresh_desktop_caches
	@if [ -z "$(DESTDIR)" ]; then \
	  ! command -v update-mime-database >/dev/null || update-mime-database "$(PREFIX)/share/mime"; \
	  ! command -v update-desktop-database >/dev/null || update-desktop-database -q "$(PREFIX)/share/applications"; \
	  ! command -v gtk-update-icon-cache >/dev/null || gtk-update-icon-cache -q -t -f "$(PREFIX)/share/icons/hicolor"; \
	fi
endef

install: build
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"
	$(refresh_desktop_caches)

# Removes what the last "make install" of this build put (same PREFIX and DESTDIR).
uninstall:
	@test -f build/release/install_manifest.txt || { echo "make uninstall: nothing was installed from build/release"; exit 1; }
	xargs -d '\n' rm -f < build/release/install_manifest.txt
	rm -f build/release/install_manifest.txt
	-rmdir "$(DESTDIR)$(PREFIX)/share/doc/kelvara" 2>/dev/null
	$(refresh_desktop_caches)

clean:
	rm -rf build
