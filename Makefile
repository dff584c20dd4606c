# make run   installs what is missing, builds, starts the window
# make test  the same set-up, then every test, headless

PRESET := default
BINARY := build/$(PRESET)/src/addquiz

.PHONY: run test setup build

run: build
	$(BINARY)

test: build
	ctest --preset $(PRESET)

build: setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

setup:
	@tools/install-packages debian-packages.txt
