# make run    set up, build and start the program (installs only what the window program needs)
# make web    the program as a web page in build/web/site/ (installs only what that build needs)
# make serve  that page on http://127.0.0.1:8000/ for trying it
# make test   set up, build with warnings as errors, run every test
# make asan   the tests under AddressSanitizer and UndefinedBehaviorSanitizer
# make fuzz   the key fuzzer (clang, libFuzzer) for FUZZ_SECONDS (600) in FUZZ_JOBS (1) processes;
#             what it finds is kept in build/fuzz/run/findings, its corpus in build/fuzz/run/corpus
# make bench  the benchmarks (headless run, idle CPU, first frame, 6M capture, window Delay)
# make bench-web  the page in headless Chromium: first load, CPU share idle, the 6M sweep beside node
# make deb    the Debian package in build/deb, checked (lintian, validators, install, run)
# make deb-chroot  install that package into a fresh debootstrap chroot and run it (root, network)
# make pot    po/ortskurven.pot written again from the texts the screens draw, merged into po/*.po
# make deps   only install the Debian packages (as root) or say which are missing
# make format-check  the sources as clang-format (the repository's .clang-format) would write them
# make tidy   clang-tidy with the repository's .clang-tidy over src/: no warning allowed

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 1

.PHONY: pot run web serve bench-web test asan fuzz fuzz-build bench deb deb-chroot deps build clean format-check tidy

deps:
	@bash tools/deps.sh

build: deps
	cmake --preset default -DOK_BUILD_TESTS=ON -DOK_BUILD_BENCHMARKS=ON
	cmake --build --preset default -j $(JOBS)

run:
	@bash tools/deps.sh run
	cmake --preset default -DOK_BUILD_TESTS=OFF -DOK_BUILD_BENCHMARKS=OFF
	cmake --build --preset default -j $(JOBS) --target ortskurven
	@./build/default/ortskurven || { status=$$?; [ $$status != 2 ] || echo "make run: no window \
	(see above). Without a display, try the page (make serve, then a browser) or a headless run \
	(build/default/ortskurven --headless --keys SCRIPT --screenshot FILE)." >&2; exit $$status; }

# The page: build/web/site/ holds exactly the files to upload (index.html, ortskurven.js and
# ortskurven.wasm, manifest, service worker, icons) and ortskurven.html, the page in one file.
web:
	@bash tools/deps.sh web
	cmake --preset web -DOK_BUILD_TESTS=OFF
	cmake --build --preset web -j $(JOBS) --target ok_page ok_page_single ok_page_index

serve: web
	@echo "Ortskurven: http://127.0.0.1:8000/ (Ctrl+C ends)"
	cd build/web/site && /usr/bin/python3 -m http.server 8000 --bind 127.0.0.1

# The catalogs' template: what ok_pot finds the screens look up (tests/pot_main.cpp) and the page's
# own texts, the hosts' messages and the menu entry's and metainfo's (tools/po.py template: what
# xgettext finds in web_page.js, src/host/ and data/*.in), then each
# catalog gains the new German texts (untranslated, shown in German) and loses the gone ones.
pot: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS) --target ok_pot
	./build/ci/tests/ok_pot build/ci/screens.pot
	python3 tools/po.py template po/ortskurven.pot build/ci/screens.pot src/host/web/web_page.js src/host data
	for catalog in po/*.po; do \
		msgmerge --quiet --update --backup=none --no-fuzzy-matching $$catalog po/ortskurven.pot || exit 1; \
	done

# The fuzzer's build of its own runs a minute as part of the tests.
test: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci
	cmake --preset web -DOK_BUILD_TESTS=ON
	cmake --build --preset web -j $(JOBS)
	cd tests/web/a11y && npm ci --no-audit --no-fund --no-update-notifier --loglevel=error --cache "$(CURDIR)/build/npm-cache"
	ctest --preset web
	$(MAKE) fuzz-build
	ctest --preset fuzz

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	bash tools/fuzz.sh build/fuzz/fuzz/ok_fuzz_keys build/fuzz/run $(FUZZ_SECONDS) $(FUZZ_JOBS)

deb: deps
	cmake --preset deb
	cmake --build --preset deb -j $(JOBS)
	rm -f build/deb/ortskurven_*.deb
	cd build/deb && cpack
	bash tools/check_package.sh build/deb/ortskurven_*.deb

deb-chroot: deb
	bash tools/check_package_chroot.sh build/deb/ortskurven_*.deb

format-check: deps
	find src tests bench cmake fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | \
		xargs -0 clang-format --dry-run --Werror

# The native build's compile commands (the ci preset) name every source of src/ but the page's.
tidy: deps
	cmake --preset ci
	run-clang-tidy -p build/ci -j $(JOBS) -quiet "$(CURDIR)/src/" > build/ci/tidy.log 2>&1 || \
		{ grep -A3 'warning:\|error:' build/ci/tidy.log; exit 1; }
	@echo "clang-tidy: no warnings"

# The page beside the headless host under node (build/web/node/), which `make web` leaves out.
bench-web: web
	@bash tools/deps.sh
	cmake --build --preset web -j $(JOBS) --target ok_node_headless
	/usr/bin/python3 tools/bench_web.py build/web

bench: build
	bash tools/bench_window.sh build/default

clean:
	rm -rf build
