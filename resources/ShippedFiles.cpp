// The shipped files are compiled into this library as Qt resources.
