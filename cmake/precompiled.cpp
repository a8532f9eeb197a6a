// The precompiled headers of the libraries and the tests are built from this empty source.
