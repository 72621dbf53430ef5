"""The instruments, the mixing desk and the meters behind tools/make-sound."""
