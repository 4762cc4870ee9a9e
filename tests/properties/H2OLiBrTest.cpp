// filled by the water-lithium bromide work
