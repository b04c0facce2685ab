// The headless backend's pieces live in this folder.
