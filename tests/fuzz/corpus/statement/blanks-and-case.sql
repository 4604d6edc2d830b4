 	 delete
*
from player