// The quiz engine is built up in the files beside this one.
