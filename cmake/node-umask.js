// Node programs of the browser build: emscripten's C library starts with umask 0777 and never
// asks the host, so files would be written unreadable; take the umask node was started with.
Module['onRuntimeInitialized'] = function () { Module['_umask'](process.umask()); };
