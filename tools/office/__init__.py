"""Generators of the dental office's data: the mouth interior, the operations and the office scene."""
